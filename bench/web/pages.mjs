// SPDX-License-Identifier: GPL-3.0-or-later

// The three pages that the web benchmarks measure side by side, each served
// by a static server of its own, as scripts/web.sh serves the site:
// - the drill as built;
// - the floor: the same page frozen as it shows its first exercise (its HTML
//   with the exercise's digits, the boxes' states, the selected base and the
//   panel's lines written in, its scripts removed), in a copy of the built
//   folder, so that its style sheet, icon and service worker are the drill's;
// - a page with one text box that a small script fills (baseline/).
// The browser and the packages are the web tests' own, at the versions of
// web/tests/package-lock.json, used from web/tests/node_modules.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchBrowser, siteDir, startServer, waitForExercise } from '../../web/tests/harness.mjs';

export { launchBrowser, siteDir };

const testsRequire = createRequire(fileURLToPath(new URL('../../web/tests/package.json', import.meta.url)));

// A package that `npm ci` installed in web/tests, or null where it is not installed.
export async function testsPackage(name) {
    let path;
    try {
        path = testsRequire.resolve(name);
    } catch (error) {
        if (error.code === 'MODULE_NOT_FOUND')
            return null;
        throw error;
    }
    return import(pathToFileURL(path).href);
}

// The built page as it shows its first exercise, its scripts removed: the
// served HTML with the state of every control of the page loaded once written
// into it, so that everything else stays as built.
async function frozenHtml(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.goto(url, { waitUntil: 'load' });
        await waitForExercise(page);
        return await page.evaluate(async () => {
            const served = await (await fetch('index.html', { cache: 'no-store' })).text();
            const frozen = new DOMParser().parseFromString(served, 'text/html');
            // The boxes and the base items; the teacher's link field is empty until its button is pressed.
            for (const input of document.querySelectorAll('input[id], input[name]')) {
                const copy = frozen.querySelector(input.id ? `#${input.id}` : `input[name="${input.name}"][value="${input.value}"]`);
                if (input.type === 'radio')
                    copy.toggleAttribute('checked', input.checked);
                else
                    copy.setAttribute('value', input.value);
                copy.toggleAttribute('disabled', input.disabled);
            }
            // The parser drops the line break right after the panel's start tag.
            frozen.getElementById('Memo1').textContent = `\n${document.getElementById('Memo1').value}`;
            frozen.getElementById('PanelHeight').textContent = document.getElementById('PanelHeight').textContent;
            frozen.getElementById('Announcements').innerHTML = document.getElementById('Announcements').innerHTML;
            // The drill puts the focus on the selected base item as it starts.
            if (document.activeElement !== document.body)
                frozen.querySelector(`input[name="base"][value="${document.activeElement.value}"]`).autofocus = true;
            for (const script of frozen.querySelectorAll('script'))
                script.remove();
            return `<!DOCTYPE html>\n${frozen.documentElement.outerHTML}\n`;
        });
    } finally {
        await context.close();
    }
}

// Starts the three pages' servers, and one for `otherSite`, another build of
// the drill such as the one before a change, where it is given; `stop` ends
// them and removes the frozen page's folder.
export async function startPages(browser, site = siteDir(), otherSite = process.env.VELORIM_OTHER_SITE) {
    const drill = await startServer(site);
    const frozenDir = mkdtempSync(join(tmpdir(), 'velorim-frozen-'));
    cpSync(site, frozenDir, { recursive: true });
    writeFileSync(join(frozenDir, 'index.html'), await frozenHtml(browser, drill.url));
    const frozen = await startServer(frozenDir);
    const oneBox = await startServer(fileURLToPath(new URL('baseline/', import.meta.url)));
    const other = otherSite ? await startServer(otherSite) : null;
    const pages = [
        { name: 'Velorim', server: drill, drill: true },
        ...(other ? [{ name: 'Velorim, other build', server: other, drill: true }] : []),
        { name: 'frozen page', server: frozen, frozen: true },
        { name: 'one text box', server: oneBox },
    ];
    return {
        pages,
        stop: async () => {
            await Promise.all(pages.map(({ server }) => server.stop()));
            rmSync(frozenDir, { recursive: true, force: true });
        },
    };
}

// Put into the page before any of its scripts: the page's clock at its
// milestones, in `window.milestones`. Edit4 showing a digit is the first
// exercise (the one text on the one-box page): written by a script, or
// parsed with it on the frozen page. `shown` is the end of the first frame
// after that, timed by a task queued from that frame's animation callbacks;
// each milestone is also a mark of the page's user timing, which the
// browser's trace shows.
export function recordMilestones() {
    const marks = {};
    window.milestones = marks;
    const mark = (name) => {
        if (marks[name] === undefined) {
            marks[name] = performance.now();
            performance.mark(`velorim-${name}`);
        }
    };
    const written = () => {
        if (marks.written !== undefined)
            return;
        mark('written');
        requestAnimationFrame(() => setTimeout(() => mark('shown')));
    };
    new PerformanceObserver((list) => {
        for (const entry of list.getEntriesByName('first-contentful-paint'))
            marks.firstPaint ??= entry.startTime;
    }).observe({ type: 'paint', buffered: true });
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        ...value,
        set(text) {
            value.set.call(this, text);
            if (this.id === 'Edit4' && text !== '')
                written();
        },
    });
    const parsedWithDigit = () => {
        const box = document.querySelector('#Edit4');
        if (box !== null && box.getAttribute('value'))
            written();
    };
    const parsed = new MutationObserver(parsedWithDigit);
    parsed.observe(document, { childList: true, subtree: true });
    // A page parsed in one task may end its parsing before the observer is told.
    document.addEventListener('DOMContentLoaded', () => {
        parsed.disconnect();
        parsedWithDigit();
    });
    // The page's script asks for its first element as it starts.
    const { getElementById } = Document.prototype;
    Document.prototype.getElementById = function (...args) {
        mark('scriptRuns');
        return getElementById.apply(this, args);
    };
    // Compiled and instantiated at once, without waiting for a task, or from a fetch.
    for (const [name, before, after] of [['Module', 'compileStarted', 'compiled'], ['Instance', 'compiled', 'instantiated']]) {
        WebAssembly[name] = new Proxy(WebAssembly[name], {
            construct(target, args) {
                mark(before);
                const made = Reflect.construct(target, args);
                mark(after);
                return made;
            },
        });
    }
    for (const name of ['instantiateStreaming', 'instantiate']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            mark('compileStarted');
            return original.apply(this, args).then((result) => {
                mark('instantiated');
                return result;
            });
        };
    }
    // The drill's focus on the selected base item needs the page styled and laid out, there and then.
    const { focus } = HTMLElement.prototype;
    HTMLElement.prototype.focus = function (...args) {
        mark('focusAsked');
        focus.apply(this, args);
        mark('focused');
    };
    const { register } = ServiceWorkerContainer.prototype;
    ServiceWorkerContainer.prototype.register = function (...args) {
        mark('serviceWorkerRegistered');
        return register.apply(this, args);
    };
}

// The milestones of one visit, from navigation, with the navigation's and
// the files' own timings.
export async function milestones(page) {
    return page.evaluate(() => {
        const times = { ...window.milestones };
        const [navigation] = performance.getEntriesByType('navigation');
        times.html = navigation.responseEnd;
        times.contentLoaded = navigation.domContentLoadedEventStart;
        times.load = navigation.loadEventStart;
        for (const entry of performance.getEntriesByType('resource')) {
            const name = new URL(entry.name).pathname.split('/').pop();
            times[name] ??= entry.responseEnd;
            // Handed to the service worker where one controls the page, else to the network.
            times[`${name} asked`] ??= entry.workerStart || entry.fetchStart;
        }
        return times;
    });
}

// Opens `url` in a new tab of `context` and waits for the first frame with
// the first exercise; `beforeVisit(page)` runs before the navigation.
export async function visit(context, url, beforeVisit = async () => {}) {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(recordMilestones);
    await beforeVisit(page);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => typeof window.milestones.shown === 'number');
    // The paint's time is reported once the frame is on the screen.
    await page.waitForFunction(() => typeof window.milestones.firstPaint === 'number');
    return page;
}

// Until the page's service worker controls its folder: the drill and the
// one-box page register theirs; the frozen page has no script, so its
// folder's service worker, the drill's, is registered for it once it is shown.
export async function serviceWorkerReady(page) {
    await page.evaluate(async () => {
        if (await navigator.serviceWorker.getRegistration() === undefined)
            await navigator.serviceWorker.register('sw.js');
        await navigator.serviceWorker.ready;
    });
}
