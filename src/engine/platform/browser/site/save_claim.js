/**
 * One tab at a time plays the save: the tab opened last takes it, and from then on the one before writes nothing.
 *
 * Two of the browser's locks carry the rule. The claim names the tab that is to play: each tab takes it from the
 * one before, which hears of it at once, by no timer, so that a tab in the background whose timers are slowed
 * hears as soon. The save is held by the tab that plays. A tab reads the save only once it holds it, and lets go of
 * it only once it has stopped writing, so the tab that takes over reads all that the one before stored, whatever
 * was in flight, and nothing that tab could write lands after.
 *
 * A page served without https, as to a phone on the same network, is lent no locks. There the claim is a mark in
 * storage that each tab writes as it opens and reads before each write. Storage reaches the other tabs a moment
 * late, so a write that the tab before makes in that moment may still land, but none after it.
 */
export class SaveClaim {
    /** Resolves once this tab holds the save; never, if another tab takes the claim first. */
    held;

    #holding = false;
    #lost = false;
    #onLost;
    #letGo = () => {};
    #mark = null;

    /**
     * Claims the save for this tab. `onLost` runs once another tab has claimed it, while this tab may still
     * hold it: all writing must stop before it returns, since the save is let go of just after.
     */
    constructor(onLost) {
        this.#onLost = onLost;
        if (!navigator.locks) {
            this.#markInStorage();
            return;
        }
        navigator.locks.request('dustup/claim', { steal: true }, () => new Promise(() => {})).catch(() => this.#lose());
        this.held = new Promise((resolve) => {
            navigator.locks.request('dustup/save', () => {
                if (this.#lost) return undefined;
                this.#holding = true;
                resolve();
                return new Promise((letGo) => (this.#letGo = letGo));
            });
        });
    }

    /** True while this tab holds the save: from when it may read it until another tab has taken it. */
    get holds() {
        if (this.#mark !== null && !this.#lost && localStorage.getItem(markName) !== this.#mark) this.#lose();
        return this.#holding && !this.#lost;
    }

    #markInStorage() {
        this.#mark = `${Date.now()}-${Math.random()}`;
        localStorage.setItem(markName, this.#mark);
        addEventListener('storage', (event) => event.key === markName && event.newValue !== this.#mark && this.#lose());
        this.#holding = true;
        this.held = Promise.resolve();
    }

    #lose() {
        if (this.#lost) return;
        this.#lost = true;
        this.#onLost();
        this.#letGo();
    }
}

/** The entry of storage that names the tab that plays, where there are no locks. */
const markName = 'dustup/playing';
