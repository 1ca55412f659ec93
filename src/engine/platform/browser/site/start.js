// Checks that the browser can run the game, claims the save for this tab, downloads the game and starts it.
import { showMessage, showProgress } from './cover.js';
import { loadNavigation } from './nav_mesh.js';
import { Page } from './page.js';
import downloadBytes from './size.js';

function hasStorage() {
    try {
        localStorage.setItem('dustup/probe', '');
        localStorage.removeItem('dustup/probe');
        return true;
    } catch {
        return false;
    }
}

function whatIsMissing() {
    if (!document.createElement('canvas').getContext('webgl2')) {
        return 'Dustup needs WebGL 2, which this browser lacks or has switched off.';
    }
    if (!hasStorage()) return 'Dustup needs storage to keep your progress. Allow site data for this page.';
    return null;
}

let receivedBytes = 0;

async function download(file) {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`${file}: ${response.status}`);

    const counter = new TransformStream({
        transform(chunk, stream) {
            showProgress((receivedBytes += chunk.length) / downloadBytes);
            stream.enqueue(chunk);
        },
    });
    return new Response(response.body.pipeThrough(counter)).arrayBuffer();
}

async function start() {
    const game = {};
    game.page = new Page((seconds) => game._RunFrame(seconds));
    const [wasmBinary, assets, bakeNavMesh] = await Promise.all(
        [download('dustup.wasm'), download('dustup.data'), loadNavigation(), game.page.saveHeld]);

    const query = new URLSearchParams(location.search);
    Object.assign(game, {
        arguments: ['dev', 'verbose'].filter((flag) => query.has(flag)).map((flag) => `--${flag}`),
        wasmBinary,
        getPreloadedPackage: () => assets,
        bakeNavMesh,
        printErr: (line) => (line.startsWith('error') ? console.error : console.log)(line),
    });
    await createDustup(game);
    if (!game.page.running && game.page.holdsSave) throw new Error('it could not open its window');
}

const missing = whatIsMissing();
if (missing) {
    showMessage(missing);
} else {
    start().catch((error) => showMessage(`Dustup could not start: ${error.message}`));
}
