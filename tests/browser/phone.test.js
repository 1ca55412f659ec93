// Plays the built site in an emulated phone, by real touches. Run it with scripts/test-web.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { Phone, downloadSize } = require('./phone.js');

let phone;
before(async () => (phone = await Phone.start()));
after(() => phone.stop());

// Places on the screen, as fractions from the top left.
const startButton = [0.5, 0.82];
const editNameButton = [0.74, 0.173];
const thumb = [0.5, 0.75];
const quitButton = [0.287, 0.579];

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
