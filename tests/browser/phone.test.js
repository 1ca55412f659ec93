// Plays the built site in an emulated phone, by real touches. Run it with scripts/test-web.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { Phone, downloadSize, saveName, upright } = require('./phone.js');

let phone;
before(async () => (phone = await Phone.start()));
after(() => phone.stop());

// Places on the screen, as fractions from the top left.
const startButton = [0.5, 0.82];
const editNameButton = [0.74, 0.173];
const thumb = [0.5, 0.75];
const quitButton = [0.287, 0.579];
const nextButton = [0.5, 0.882];
const laterButton = [0.5, 0.823];

const sideways = { width: 844, height: 390, isMobile: true, notch: { left: 47, right: 47, bottom: 21 } };
const small = { width: 320, height: 480, isMobile: true };
const desktop = { width: 1280, height: 720, isMobile: false };

test('the download is at most 5 MB gzipped', (t) => {
    t.diagnostic(`${downloadSize()} bytes`);
    assert.ok(downloadSize() <= 5_000_000);
});

test('a round is played by touch, and its coins survive a reload', async () => {
    await phone.open();
    await phone.screenshot('home');

    // Steers off the roof through the near gap in the railing, and lets the revive offer run out.
    await phone.tap(startButton);
    await phone.playFor(0.3);
    await phone.touch('touchStart', thumb);
    await phone.touch('touchMove', [thumb[0], thumb[1] + 0.15]);
    await phone.playFor(0.4);
    await phone.screenshot('fight');
    await phone.until(async () => (await phone.saved('ROUND')) === 1, { withinGameSeconds: 20 });
    await phone.touch('touchEnd');
    assert.equal(await phone.saved('LOST_ROUNDS'), 1);
    assert.equal(await phone.saved('ScoredCoins'), 50);

    await phone.reload();
    await phone.screenshot('reloaded');
    assert.equal(await phone.saved('ScoredCoins'), 50);
    assert.equal(await phone.saved('ROUND'), 1);
    assert.deepEqual(phone.errors, []);
});

test('the name is typed on the keyboard, and the browser\'s back stays in the game', async () => {
    await phone.open();
    await phone.tap(editNameButton);
    await phone.playFor(1);
    await phone.screenshot('name');
    assert.ok(await phone.keyboardIsOpen());

    await phone.page.keyboard.type('Zoëy');
    await phone.page.keyboard.press('Backspace');
    await phone.page.keyboard.press('Enter');
    await phone.playFor(2);
    assert.ok(!(await phone.keyboardIsOpen()));

    await phone.page.evaluate(() => history.back());
    await phone.playFor(1);
    await phone.screenshot('back');
    assert.equal(await phone.saved('PLAYER_NAME'), 'Zoë');
    assert.equal(phone.page.url(), phone.url);
    assert.deepEqual(phone.errors, []);
});

test('a page made short by the keyboard is no phone held sideways, and the name is typed on it', async () => {
    // The page is then wider than it is tall, while the screen is still upright.
    await phone.open(small);
    await phone.tap(editNameButton);
    await phone.playFor(1);
    await phone.showKeyboard(250);
    await phone.playFor(1);
    assert.equal(await phone.message(), null);
    assert.ok(await phone.keyboardIsOpen());

    await phone.page.keyboard.type('Kit');
    await phone.page.keyboard.press('Enter');
    await phone.playFor(2);
    assert.equal(await phone.message(), null);
    assert.equal(await phone.saved('PLAYER_NAME'), 'Kit');
    assert.deepEqual(phone.errors, []);
});

/** Steers off the roof through the near gap in the railing, and lets the revive offer run out. */
async function loseRound(tab, round) {
    await tab.tap(startButton);
    await tab.playFor(0.3);
    await tab.touch('touchStart', thumb);
    await tab.touch('touchMove', [thumb[0], thumb[1] + 0.15]);
    await tab.until(async () => (await tab.saved('ROUND')) === round, { withinGameSeconds: 20 });
    await tab.touch('touchEnd');
}

async function typeName(tab, name) {
    await tab.tap(editNameButton);
    await tab.playFor(1);
    await tab.page.keyboard.type(name);
    await tab.page.keyboard.press('Enter');
}

// A page served without https, as to a phone on the same network, is lent no locks.
for (const locks of [true, false]) {
    const title = 'the tab opened last plays the save, and the one before stores nothing more until it plays again';
    test(locks ? title : `${title}, with no locks`, async () => {
        await phone.open(upright, { locks });
        const newer = await phone.openTab();
        // Each write of another tab to the save reaches this one as an event.
        await newer.page.evaluate((name) => {
            window.writesByOthers = 0;
            addEventListener('storage', (event) => event.key === name && ++window.writesByOthers);
        }, saveName);
        await loseRound(newer, 1);

        // A name commits the older tab's whole state, in which no round has been played.
        await phone.page.bringToFront();
        await typeName(phone, 'Old');
        for (let look = 0; look < 20; ++look) {
            await phone.playFor(0.5);
            assert.equal(await phone.saved('ROUND'), 1);
        }
        assert.notEqual(await phone.saved('PLAYER_NAME'), 'Old');
        assert.equal(await newer.page.evaluate(() => window.writesByOthers), 0);
        assert.match(await phone.message(), /another tab/);
        await phone.screenshot(locks ? 'taken' : 'taken-without-locks');

        // Playing there again reads what the newer tab stored, and covers the newer tab.
        await phone.tapToReload('#play-here');
        assert.match(await newer.message(), /another tab/);
        await typeName(phone, 'Again');
        await phone.playFor(2);
        assert.equal(await phone.saved('PLAYER_NAME'), 'Again');
        assert.equal(await phone.saved('ROUND'), 1);
        assert.deepEqual([...phone.errors, ...newer.errors], []);
    });
}

test('a tab shown again from the browser\'s cache of left pages reads what the newer tab stored', async () => {
    await phone.open();
    await phone.page.goto('about:blank');
    const newer = await phone.openTab();
    await loseRound(newer, 1);

    await phone.page.bringToFront();
    await phone.goBack();
    await typeName(phone, 'Back');
    await phone.playFor(2);
    assert.equal(await phone.saved('ROUND'), 1);
    assert.equal(await phone.saved('PLAYER_NAME'), 'Back');
    assert.match(await newer.message(), /another tab/);
    assert.deepEqual([...phone.errors, ...newer.errors], []);
});

test('the page says so in words when it lacks what the game needs', async () => {
    const lacks = {
        'WebGL 2': () => (HTMLCanvasElement.prototype.getContext = () => null),
        storage: () => (Storage.prototype.setItem = () => { throw new Error('denied'); }),
    };
    for (const [what, takeAway] of Object.entries(lacks)) {
        assert.match(await phone.messageWhen(takeAway), new RegExp(`needs ${what}`));
    }
});

test('quitting from the pause says goodbye, and only a later tap plays again', async () => {
    await phone.open();
    await phone.tap(startButton);
    await phone.playFor(1);
    await phone.page.keyboard.press('Escape');
    await phone.playFor(1);
    await phone.screenshot('pause');

    await phone.page.evaluate(() => (window.notReloaded = true));
    await phone.tap(quitButton);
    await phone.playFor(1);
    await phone.screenshot('goodbye');
    assert.equal(await phone.message(), 'Thanks for playing! Tap to play again.');
    assert.ok(await phone.page.evaluate(() => window.notReloaded));

    await Promise.all([phone.page.waitForEvent('load'), phone.tap([0.5, 0.5])]);
    assert.equal(await phone.page.evaluate(() => window.notReloaded), undefined);
});

test('a phone held sideways is asked to turn upright, and the round waits for it', async () => {
    // Steers off the roof as above, and turns the phone once the player is past the edge: the round would end
    // within the 20 s that the phone is held sideways, if it went on.
    await phone.open();
    await phone.tap(startButton);
    await phone.playFor(0.3);
    await phone.touch('touchStart', thumb);
    await phone.touch('touchMove', [thumb[0], thumb[1] + 0.15]);
    await phone.playFor(3);
    await phone.turn(sideways);
    await phone.playFor(20);
    await phone.screenshot('sideways');
    assert.equal(await phone.message(), 'Turn your phone upright to play.');
    assert.equal(await phone.saved('ROUND'), undefined);

    await phone.turn(upright);
    await phone.until(async () => (await phone.saved('ROUND')) === 1, { withinGameSeconds: 20 });
    assert.equal(await phone.message(), null);
    assert.deepEqual(phone.errors, []);
});

test('turning the phone while the rating is asked for leaves it asked for', async () => {
    // The rating is asked for as the board of the second round is left. The round is lost as above.
    await phone.open(upright, { save: { ROUND: 1 }, verbose: true });
    await loseRound(phone, 2);
    await phone.playFor(3);
    await phone.tap(nextButton);
    await phone.playFor(10);
    await phone.tap(nextButton);
    await phone.playFor(3);
    await phone.screenshot('rating');

    // A game that hears of a pause sets its reminders anew for the time away, and says so in its log.
    const before = phone.logged.length;
    await phone.turn(sideways);
    await phone.playFor(2);
    await phone.turn(upright);
    await phone.playFor(2);
    assert.deepEqual(phone.logged.slice(before).filter((line) => line.includes('Notifications cancelled')), []);
    assert.equal(await phone.saved('RATE_STATE'), undefined);
    await phone.tap(laterButton);
    await phone.playFor(1);
    assert.equal(await phone.saved('RATE_STATE'), 0);
    assert.deepEqual(phone.errors, []);
});

test('a wide window shows the game in a portrait frame with the backdrop at its sides', async () => {
    await phone.open(desktop);
    await phone.screenshot('desktop');
    assert.equal(await phone.message(), null);

    // Fractions of each column of the picture whose pixels are all the backdrop's colour.
    const picture = (await phone.page.screenshot()).toString('base64');
    const plain = await phone.page.evaluate(async (png) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
        const isBackdrop = (x, y) => {
            const at = 4 * (y * width + x);
            return Math.abs(data[at] - 0x23) + Math.abs(data[at + 1] - 0x19) + Math.abs(data[at + 2] - 0x42) < 6;
        };
        return Array.from({ length: width }, (_, x) => Array.from({ length: height }, (_, y) => y).every((y) => isBackdrop(x, y)));
    }, picture);
    const frame = { left: plain.indexOf(false), right: plain.lastIndexOf(false) + 1 };
    assert.ok(plain.slice(0, frame.left).every(Boolean) && plain.slice(frame.right).every(Boolean));
    assert.ok(Math.abs(frame.right - frame.left - (desktop.height * 3) / 4) <= 2, JSON.stringify(frame));
    assert.ok(Math.abs(frame.left - (desktop.width - frame.right)) <= 1, JSON.stringify(frame));
    assert.deepEqual(phone.errors, []);
});
