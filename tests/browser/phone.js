// Chromium dressed as a phone, upright by default, with the built site served to it on localhost.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { execSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const build = path.join(__dirname, '../../build/web');
const site = path.join(build, 'site');
const saveName = 'dustup/save.db';
const upright = { width: 390, height: 780, isMobile: true, notch: { top: 47, bottom: 20 } };
const types = { '.html': 'text/html', '.js': 'text/javascript', '.svg': 'image/svg+xml', '.wasm': 'application/wasm' };

function filesIn(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? filesIn(file) : [file];
    });
}

function downloadSize() {
    return filesIn(site).reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file)).length, 0);
}

function serve() {
    const files = new Map(filesIn(site).map((file) => [`/${path.relative(site, file)}`, file]));
    const server = http.createServer((request, response) => {
        const file = files.get(request.url.split('?')[0]);
        if (!file) return response.writeHead(404).end();
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/** Adds up the time that the game has played: on a slow machine it takes at most 0.1 s of each frame. */
function countPlayedTime() {
    let last = performance.now();
    window.playedSeconds = 0;
    window.playedFrames = 0;
    (function count(now) {
        window.playedSeconds += Math.min(Math.max(now - last, 0) / 1000, 0.1);
        last = now;
        if (document.getElementById('cover')?.hidden) ++window.playedFrames;
        requestAnimationFrame(count);
    })(last);
}

class Phone {
    errors = [];
    /** What the game has logged, when it was opened to log all. */
    logged = [];
    /** The screen, whether it is a phone's (touch, and a mobile browser) and the notch's insets. */
    screen = upright;
    /** How many points of the screen's height the soft keyboard takes from the page. */
    keyboardHeight = 0;

    static async start() {
        const phone = new Phone();
        phone.server = await serve();
        phone.url = `http://127.0.0.1:${phone.server.address().port}/index.html`;
        phone.browser = await chromium.launch({
            executablePath: process.env.CHROMIUM ?? execSync('command -v chromium').toString().trim(),
            args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                   '--disable-component-update', '--disable-quic', '--disable-sync'],
            // A phone's browser keeps the pages that a tab has left, to show them again at once.
            ignoreDefaultArgs: ['--disable-back-forward-cache'],
        });
        return phone;
    }

    async stop() {
        await this.browser.close();
        this.server.close();
    }

    async #newPage(script) {
        const { width, height, isMobile } = this.screen;
        const context = await this.browser.newContext({ viewport: { width, height }, isMobile, hasTouch: isMobile });
        context.setDefaultTimeout(180_000);
        await context.addInitScript(script);
        return context.newPage();
    }

    /**
     * Opens the game on a screen like `upright`, and waits for its home screen. The save is fresh, or begins with
     * the integers of `save`. A `verbose` game logs all that it does to `logged`. Without `locks`, the browser
     * lends the page no locks, as it does a page served without https; so do the tabs opened from it.
     */
    async open(screen = upright, { save = {}, verbose = false, locks = true } = {}) {
        this.screen = screen;
        this.keyboardHeight = 0;
        await this.page?.context().close();
        this.page = await this.#newPage(countPlayedTime);
        const lendNoLocks = () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
        if (!locks) await this.page.context().addInitScript(lendNoLocks);
        const entries = JSON.stringify(Object.entries(save).map(([key, integer]) => ({ key, integer })));
        // Only the game's own pages may use its storage.
        const seed = ([name, text, origin]) =>
            location.origin === origin && (localStorage.getItem(name) ?? localStorage.setItem(name, text));
        await this.page.addInitScript(seed, [saveName, entries, new URL(this.url).origin]);
        await this.#show(verbose ? `${this.url}?verbose` : this.url);
    }

    /**
     * Opens the game again in a second tab of the same browser, on the same save, and waits for its home screen
     * there. The tab is a phone of its own to play with; `stop` this one, not it.
     */
    async openTab() {
        const tab = Object.assign(new Phone(), { server: this.server, browser: this.browser, url: this.url });
        tab.screen = this.screen;
        tab.page = await this.page.context().newPage();
        await tab.#show(this.url);
        return tab;
    }

    async #show(url) {
        this.logged = [];
        this.page.on('console', (line) => (line.type() === 'error' ? this.errors : this.logged).push(line.text()));
        this.page.on('pageerror', (error) => this.errors.push(error.stack ?? String(error)));
        this.devtools = await this.page.context().newCDPSession(this.page);
        await this.devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: this.screen.notch ?? {} });
        await this.page.goto(url);
        await this.#awaitHome();
    }

    async reload() {
        await this.page.reload();
        await this.#awaitHome();
    }

    /** Goes back in the tab's history, as the browser's back button does, and waits for the home screen. */
    async goBack() {
        // A page shown again from the browser's cache fires no load.
        await this.page.goBack({ waitUntil: 'commit' });
        await this.#awaitHome();
    }

    /** Taps the element that `selector` finds, which loads the page afresh, and waits for the home screen. */
    async tapToReload(selector) {
        await Promise.all([this.page.waitForEvent('load'), this.page.tap(selector)]);
        await this.#awaitHome();
    }

    async #awaitHome() {
        await this.until(() => this.page.isHidden('#cover'), { withinGameSeconds: 120 });
        // A scene loads a slice a frame, and then the wipe takes its time.
        await this.page.waitForFunction(() => window.playedFrames > 90);
        await this.playFor(4);
    }

    /** What the page says in a browser that `takeAway` has crippled. */
    async messageWhen(takeAway) {
        const page = await this.#newPage(takeAway);
        await page.goto(this.url);
        await page.waitForSelector('#bar', { state: 'hidden' });
        return page.textContent('#message');
    }

    #played() {
        return this.page.evaluate(() => window.playedSeconds);
    }

    async playFor(seconds) {
        await this.page.waitForFunction((end) => window.playedSeconds >= end, (await this.#played()) + seconds);
    }

    async until(isDone, { withinGameSeconds }) {
        const end = (await this.#played()) + withinGameSeconds;
        while (!(await isDone())) {
            if (this.errors.length > 0) throw new Error(this.errors.join('\n'));
            if ((await this.#played()) > end) throw new Error(`it never came true that ${isDone}`);
            await this.playFor(0.2);
        }
    }

    /** A place is a fraction of the page, which the keyboard may have shortened. */
    touch(type, place) {
        const { width, height } = this.screen;
        const touchPoints = place ? [{ x: place[0] * width, y: place[1] * (height - this.keyboardHeight) }] : [];
        return this.devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
    }

    async tap(place) {
        await this.touch('touchStart', place);
        await this.touch('touchEnd');
    }

    keyboardIsOpen() {
        return this.page.evaluate(() => document.activeElement.id === 'keyboard');
    }

    async saved(key) {
        const entries = JSON.parse(await this.page.evaluate((name) => localStorage.getItem(name), saveName));
        const entry = entries.find((each) => each.key === key);
        return entry?.integer ?? entry?.real ?? entry?.text;
    }

    /**
     * Turns the phone, or resizes the window, with the notch where `screen` has it. As on a real phone, a turn
     * turns the screen and the page with it, and the keyboard is put away.
     */
    async turn(screen) {
        this.screen = screen;
        this.keyboardHeight = 0;
        await this.devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: screen.notch ?? {} });
        // Playwright clips its screenshots to the page that it knows of.
        await this.page.setViewportSize({ width: screen.width, height: screen.height });
        await this.#fitPage();
    }

    /**
     * Shortens the page by `height` points, as a browser does that makes room for the soft keyboard, or gives it
     * the whole screen back with 0. The screen itself stays as it is held.
     */
    async showKeyboard(height) {
        this.keyboardHeight = height;
        await this.#fitPage();
    }

    /** Gives the page the screen but the keyboard, with the screen's orientation as it is held. */
    #fitPage() {
        const { width, height, isMobile } = this.screen;
        const screenOrientation = width > height
            ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 };
        return this.devtools.send('Emulation.setDeviceMetricsOverride', {
            width, height: height - this.keyboardHeight, screenWidth: width, screenHeight: height, screenOrientation,
            mobile: isMobile, deviceScaleFactor: 1,
        });
    }

    message() {
        return this.page.isVisible('#message').then((shown) => (shown ? this.page.textContent('#message') : null));
    }

    screenshot(name) {
        return this.page.screenshot({ path: path.join(build, 'screenshots', `${name}.png`) });
    }
}

module.exports = { Phone, downloadSize, saveName, upright };
