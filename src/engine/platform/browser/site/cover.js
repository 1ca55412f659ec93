// What is on the screen while the game is not: the progress bar, or the reason why.
const element = (id) => document.getElementById(id);

export function showProgress(fraction) {
    element('progress').style.width = `${100 * fraction}%`;
}

export function showMessage(text) {
    element('cover').hidden = false;
    element('bar').hidden = true;
    element('message').textContent = text;
}

/**
 * For a game that has ended, and can only be loaded afresh. The tap that ended it may not be over yet, and its
 * click lands on the cover: only a touch that begins on the cover reloads, so that the message is read first.
 */
export function offerRestart(reason) {
    showMessage(`${reason} Tap to play again.`);
    const cover = element('cover');
    cover.onpointerdown = () => (cover.onclick = () => location.reload());
}

/** For a tab whose save another tab has taken. Loaded afresh, it takes the save back and reads what is stored. */
export function offerToPlayHere() {
    showMessage('Dustup is being played in another tab.');
    const button = element('play-here');
    button.hidden = false;
    button.onclick = () => location.reload();
}

export function hideCover() {
    element('cover').hidden = true;
}
