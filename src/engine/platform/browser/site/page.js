// The page as the game sees it: a canvas, a queue of events, a frame loop and a place for the save.
import { hideCover, offerRestart, offerToPlayHere, showMessage } from './cover.js';
import { Keyboard } from './keyboard.js';
import { SaveClaim } from './save_claim.js';

/** A denser picture costs a phone more than the eye gains. */
const mostPixelsPerPoint = 2;

/** How early a display's refresh may come and still count as the next frame, in milliseconds. */
const frameSlack = 4;

/** A touch screen whose shorter side is at most this many points is a phone's, and is held upright to play. */
const widestPhone = 600;

/**
 * Judged by the screen, not the page: a browser may shorten the page for the soft keyboard, and a name being typed
 * on a phone held upright must not be covered.
 */
function isPhoneHeldSideways() {
    const screenSideways = screen.orientation?.type.startsWith('landscape') ?? screen.width > screen.height;
    const phone = matchMedia('(pointer: coarse)').matches && navigator.maxTouchPoints > 0;
    return screenSideways && phone && Math.min(screen.width, screen.height) <= widestPhone;
}

export class Page {
    running = false;
    /** The game's audio context, once it has one. */
    speakers = null;
    /** Resolves once this tab may read the save; never, if another tab takes it first. */
    saveHeld;

    #canvas = document.getElementById('game');
    #events = [];
    #keyboard = new Keyboard((event) => this.#events.push(event));
    #runFrame;
    #lastFrame = 0;
    #nextFrameDue = 0;
    #heldSideways = false;
    #claim;

    /**
     * `runFrame(seconds)` returns the frame rate to keep, or -1 once the game has quit. The page claims the save
     * at once: a tab that opens later takes it, and this one then stops where it is.
     */
    constructor(runFrame) {
        this.#runFrame = runFrame;
        this.#claim = new SaveClaim(() => this.#stop(offerToPlayHere));
        this.saveHeld = this.#claim.held;
    }

    get holdsSave() {
        return this.#claim.holds;
    }

    // --- Called by the game ---

    /** A tab whose save was taken while it loaded stays as it is. */
    startLoop() {
        if (!this.holdsSave) return;
        this.running = true;
        this.#lastFrame = performance.now();
        this.#listenForFingers();
        this.#listenForBack();
        this.#listenForAbsence();
        requestAnimationFrame((now) => {
            this.#refresh(now);
            this.#checkHold();
        });
    }

    /** Fits the canvas to the screen, and returns its size and the safe area's insets in pixels, and the pixels in a point. */
    measure() {
        const canvas = this.#canvas;
        const density = Math.min(devicePixelRatio, mostPixelsPerPoint);
        const width = Math.round(canvas.clientWidth * density);
        const height = Math.round(canvas.clientHeight * density);
        if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });

        const safeArea = getComputedStyle(document.getElementById('safe-area'));
        const inset = (side) => parseFloat(safeArea[`padding${side}`]) * density;
        return {
            width, height, density,
            left: inset('Left'), right: inset('Right'), top: inset('Top'), bottom: inset('Bottom'),
        };
    }

    nextEvent() {
        return this.#events.shift();
    }

    showKeyboard(show) {
        this.#keyboard.show(show);
    }

    /** A browser's motor has one strength, so a lighter touch is a shorter one. */
    vibrate(strength, seconds) {
        if (navigator.userActivation?.hasBeenActive) navigator.vibrate?.(Math.ceil(1000 * seconds * strength));
    }

    openUrl(url) {
        open(url, '_blank', 'noopener');
    }

    /** A save that cannot be read is kept under another name, and the game starts fresh. */
    readSave(name) {
        const text = localStorage.getItem(name) ?? '[]';
        try {
            const entries = JSON.parse(text);
            if (entries.every((entry) => typeof entry.key === 'string')) return entries;
        } catch {
            // It is damaged, like one that parses and holds something else.
        }
        const aside = `${name}.damaged-${Date.now()}`;
        localStorage.setItem(aside, text);
        console.warn(`The save is damaged. It is kept as ${aside}, and the game starts fresh.`);
        return [];
    }

    /** Only the tab that holds the save writes it. */
    writeSave(name, entries) {
        if (!this.holdsSave) return false;
        try {
            localStorage.setItem(name, JSON.stringify(entries));
            return true;
        } catch {
            return false;
        }
    }

    // --- Frames ---

    #refresh(now) {
        if (now + frameSlack >= this.#nextFrameDue) this.#frame(now);
        if (this.running) requestAnimationFrame((later) => this.#refresh(later));
    }

    #frame(now, evenIfHeld = false) {
        if (!this.running || (this.#heldSideways && !evenIfHeld)) return;
        const seconds = Math.max(now - this.#lastFrame, 0) / 1000;
        this.#lastFrame = now;

        const frameRate = this.#runFrame(seconds);
        if (frameRate > 0) this.#nextFrameDue = Math.max(this.#nextFrameDue + 1000 / frameRate, now);
        if (frameRate < 0) this.#stop(() => offerRestart('Thanks for playing!'));
    }

    /** No frame runs after, and no sound is made: `cover` says why. */
    #stop(cover) {
        this.running = false;
        this.speakers?.suspend();
        cover();
    }

    // --- Events ---

    #listenForFingers() {
        const canvas = this.#canvas;
        const queue = (type, { pointerId, clientX, clientY }) => {
            this.#events.push({ type, id: pointerId, x: clientX / canvas.clientWidth, y: clientY / canvas.clientHeight });
        };
        canvas.onpointerdown = (event) => {
            canvas.setPointerCapture(event.pointerId);
            queue('press', event);
        };
        canvas.onpointermove = (event) => queue('move', event);
        canvas.onpointercancel = () => this.#events.push({ type: 'cancel' });
        canvas.onpointerup = (event) => {
            // A frame at once, since the keyboard opens only while the touch that asks for it is being handled.
            queue('lift', event);
            this.#frame(performance.now());
        };
        // Neither may take the focus from the keyboard, or open a menu.
        canvas.onmousedown = canvas.oncontextmenu = (event) => event.preventDefault();
    }

    /** A spare entry in the history turns the browser's back into the game's back key. */
    #listenForBack() {
        const addSpareEntry = () => history.state?.spare || history.pushState({ spare: true }, '');
        this.#canvas.addEventListener('pointerup', addSpareEntry);
        addEventListener('popstate', () => {
            if (!this.running) return;
            this.#events.push({ type: 'back' });
            addSpareEntry();
        });
        addEventListener('keydown', (event) => event.key === 'Escape' && this.#events.push({ type: 'back' }));
    }

    #listenForAbsence() {
        document.addEventListener('visibilitychange', () => this.#tellVisibility());
        addEventListener('resize', () => this.#checkHold());
        // A browser may resize the page before its screen has turned, or after it: the later of the two tells.
        screen.orientation?.addEventListener('change', () => this.#checkHold());
        this.#canvas.addEventListener('webglcontextlost',
            () => this.#stop(() => offerRestart('The browser took the graphics away.')));
        // A tab back from the back-forward cache is opened anew, as if the cache had dropped it: not every browser
        // keeps a cached page's locks, so it may no longer hold the save.
        addEventListener('pageshow', (event) => event.persisted && this.holdsSave && location.reload());
    }

    /**
     * A hidden page gets no more refreshes, so the game must hear of it now, even while the phone is held sideways.
     * It hears that it is back with the next frame that runs.
     */
    #tellVisibility() {
        this.#events = [{ type: document.hidden ? 'pause' : 'resume' }];
        this.#frame(performance.now(), document.hidden);
    }

    /**
     * The arena is laid out for a phone held upright: held sideways, the cover asks for that, and no frame runs
     * until it is. The game is not told, since it is still in play; only the fingers on the screen are let go of.
     */
    #checkHold() {
        if (!this.running) return;
        const sideways = isPhoneHeldSideways();
        if (sideways) showMessage('Turn your phone upright to play.');
        else hideCover();
        if (sideways === this.#heldSideways) return;

        this.#heldSideways = sideways;
        if (sideways) this.#events.push({ type: 'cancel' });
        else this.#lastFrame = performance.now();
    }
}
