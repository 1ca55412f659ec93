/**
 * One tab at a time plays the save: the tab opened last takes it, and from then on the one before writes nothing.
 *
 * Two of the browser's locks carry the rule. The claim names the tab that is to play: each tab takes it from the
 * one before, which hears of it at once, by no timer, so that a tab in the background whose timers are slowed
 * hears as soon. The save is held by the tab that plays. A tab reads the save only once it holds it, and lets go of
 * it only once it has stopped writing, so the tab that takes over reads all that the one before stored, whatever
 * was in flight, and nothing that tab could write lands after.
 */
export class SaveClaim {
    /** True while this tab holds the save: from when it may read it until another tab has taken it. */
    holds = false;

    /** Resolves once this tab holds the save; never, if another tab takes the claim first. */
    held;

    #lost = false;
    #letGo = () => {};

    /**
     * Claims the save for this tab. `onLost` runs once another tab has claimed it, while this tab may still
     * hold it: all writing must stop before it returns, since the save is let go of just after.
     */
    constructor(onLost) {
        if (!navigator.locks) {
            // A page served without https is lent no locks.
            console.warn('The browser lends this page no locks, so a second tab of it would write over this one.');
            this.holds = true;
            this.held = Promise.resolve();
            return;
        }

        navigator.locks.request('dustup/claim', { steal: true }, () => new Promise(() => {})).catch(() => {
            this.#lost = true;
            this.holds = false;
            onLost();
            this.#letGo();
        });
        this.held = new Promise((resolve) => {
            navigator.locks.request('dustup/save', () => {
                if (this.#lost) return undefined;
                this.holds = true;
                resolve();
                return new Promise((letGo) => (this.#letGo = letGo));
            });
        });
    }
}
