/**
 * The phone's keyboard, by way of a hidden field. Phone keyboards rewrite whole words and name no keys, so what
 * was typed is read from how the field changed.
 */
export class Keyboard {
    /** Keeps the field from being empty, or a backspace would change nothing in it. */
    static #padding = ' '.repeat(32);

    #field = document.getElementById('keyboard');
    #before = [];
    #shown = false;

    constructor(send) {
        this.#field.oninput = () => {
            const after = [...this.#field.value];
            let kept = 0;
            while (kept < after.length && after[kept] === this.#before[kept]) ++kept;

            for (let i = kept; i < this.#before.length; ++i) send({ type: 'backspace' });
            if (kept < after.length) send({ type: 'text', text: after.slice(kept).join('') });
            this.#before = after;
        };
        this.#field.addEventListener('keydown', (event) => event.key === 'Enter' && send({ type: 'enter' }));
        this.#field.onblur = () => this.#shown && send({ type: 'enter' });
    }

    show(wanted) {
        if (wanted === this.#shown) return;
        this.#shown = wanted;
        if (!wanted) return this.#field.blur();

        this.#field.value = Keyboard.#padding;
        this.#before = [...Keyboard.#padding];
        this.#field.focus();
    }
}
