// SPDX-License-Identifier: GPL-3.0-or-later

// Serves the web edition on 127.0.0.1 and opens it in headless Chromium.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

export function siteDir() {
    const dir = process.env.VELORIM_WEB_SITE;
    if (!dir)
        throw new Error('VELORIM_WEB_SITE must name the folder of the built web edition');
    return dir;
}

// A static server like the one scripts/web.sh starts, on a free port. Its
// access log, in `log`, tells which files reached the browser from the network
// rather than from a cache.
export async function startServer(dir = siteDir()) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    const log = [];
    createInterface({ input: server.stderr }).on('line', (line) => {
        const match = /"GET (\S+) HTTP\/[\d.]+" (\d+)/.exec(line);
        if (match)
            log.push({ path: new URL(match[1], 'http://host').pathname, status: Number(match[2]) });
    });
    const port = await new Promise((resolve, reject) => {
        createInterface({ input: server.stdout }).on('line', (line) => {
            const match = /port (\d+)/.exec(line);
            if (match)
                resolve(Number(match[1]));
        });
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the static server ended early (${code})`)));
    });
    server.removeAllListeners('exit');
    return {
        dir,
        log,
        url: `http://127.0.0.1:${port}/`,
        stop: () => new Promise((resolve) => {
            if (server.exitCode !== null || server.signalCode !== null)
                return resolve();
            server.once('exit', resolve);
            server.kill();
        }),
    };
}

export async function launchBrowser(extraArgs = []) {
    const profile = mkdtempSync(join(tmpdir(), 'velorim-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromiumPath,
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--font-render-hinting=none', ...extraArgs],
    });
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Opens the page and waits for the first exercise; every console message of
// level error and every uncaught script error is kept in `problems`. With
// `clockMs`, the page's clock reads that many milliseconds at every seeding;
// `search` is the address's query, such as "?lang=en"; with `touch`, the page
// is on a phone's touch screen; `fontSize` is the browser's default font size in pixels.
export async function openDrill(browser, url, { width = 800, height = 600, deviceScaleFactor = 1, clockMs = null,
                                                search = '', touch = false, fontSize = null } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor, isMobile: touch, hasTouch: touch });
    if (fontSize !== null) {
        const cdp = await page.createCDPSession();
        await cdp.send('Page.enable');
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: fontSize } });
    }
    if (clockMs !== null) {
        await page.evaluateOnNewDocument((ms) => {
            Object.defineProperty(performance, 'timeOrigin', { value: 0 });
            performance.now = () => ms;
        }, clockMs);
    }
    const problems = [];
    page.on('console', (message) => {
        // The browser fetches the manifest's icons on its own; leaving the page
        // cuts that short and it says so. Whether the icons serve is the
        // installability test's to check.
        const iconCutShort = /^Error while trying to use the following icon from the Manifest: .* \(Download error/;
        if ((message.type() === 'error' || message.type() === 'warn') && !iconCutShort.test(message.text()))
            problems.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    // The page that its script sends on to the language asked for with ?lang=
    // is left while Chromium may still fetch its manifest, and now and then
    // Chromium then reports that manifest as empty. Such a report from the page
    // left is dropped as the next page comes; each manifest is read whole by
    // the tests of the page's facts and of installing.
    const leftManifest = 'console error: Manifest: Line: 1, column: 1, Syntax error.';
    const openedAt = new URL(url + search).pathname;
    page.on('framenavigated', (frame) => {
        if (frame === page.mainFrame() && new URL(frame.url()).pathname !== openedAt) {
            for (let index = problems.indexOf(leftManifest); index >= 0; index = problems.indexOf(leftManifest))
                problems.splice(index, 1);
        }
    });
    // A request that the browser cancels, as the page is left or closed, is no fault of the page.
    page.on('requestfailed', (request) => {
        if (request.failure()?.errorText !== 'net::ERR_ABORTED')
            problems.push(`request failed: ${request.url()}`);
    });
    const inFlight = requestsInFlight(page);
    await page.goto(url + search, { waitUntil: 'load' });
    await waitForExercise(page);
    return { page, problems, settled: inFlight.settled };
}

// The page's requests not yet answered, the browser's own among them (such as
// the manifest's icons); `settled()` resolves once none is left, so that a
// test may stop the server that answers them.
function requestsInFlight(page) {
    const open = new Set();
    let wake = () => {};
    const done = (request) => {
        open.delete(request);
        if (open.size === 0)
            wake();
    };
    page.on('request', (request) => {
        // A redirect asks anew; the request redirected is answered.
        for (const redirected of request.redirectChain())
            open.delete(redirected);
        open.add(request);
    });
    page.on('requestfinished', done);
    page.on('requestfailed', done);
    return {
        settled: () => new Promise((resolve) => {
            if (open.size === 0)
                return resolve();
            wake = resolve;
        }),
    };
}

export async function waitForExercise(page) {
    await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
}

// What the window shows, read from its elements.
export async function windowState(page) {
    return page.evaluate(() => {
        const boxes = {};
        for (let box = 1; box <= 12; ++box) {
            const element = document.getElementById(`Edit${box}`);
            boxes[box] = { text: element.value, enabled: !element.disabled };
        }
        const items = [...document.querySelectorAll('#RadioGroup1 input[type="radio"]')];
        const focused = document.activeElement;
        return {
            boxes,
            lines: document.getElementById('Memo1').value.split('\n'),
            itemIndex: items.findIndex((item) => item.checked),
            focus: focused === document.body || focused === null ? null
                : focused.type === 'radio' ? `item ${items.indexOf(focused)}`
                : focused.closest('#Languages a') ? `language ${focused.lang}` : focused.id,
            announcement: document.getElementById('Announcements').textContent.trim(),
        };
    });
}
