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

/** For a game that has ended, and can only be loaded afresh. */
export function offerRestart(reason) {
    showMessage(`${reason} Tap to play again.`);
    element('cover').onclick = () => location.reload();
}

export function hideCover() {
    element('cover').hidden = true;
}
