// SPDX-License-Identifier: GPL-3.0-or-later

// The page as an installable app that works offline after the first visit,
// and the names that screen readers hear.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { engine, lacks, openDrill, siteDir, startServer, waitForExercise, windowState } from './harness.mjs';
import { useDrill } from './common.mjs';
import { exerciseOf, setOf } from './reference.mjs';
import { makeSet, openSetMaker } from './teacher-set.mjs';

const drill = useDrill();

const rows = ['Menšenec', 'Menšiteľ', 'Rozdiel'];
const orders = ['3. rádu', '2. rádu', '1. rádu', 'rádu jednotiek'];
const expectedNames = {
    Image1: ['heading', 'Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave.'],
    RadioGroup1: ['group', 'Číselná sústava'],
    Label1: ['image', 'Znamienko mínus'],
    Label2: ['image', 'Čiara pod menšiteľom'],
    Memo1: ['textbox', 'Pokyny'],
};
for (let box = 1; box <= 12; ++box)
    expectedNames[`Edit${box}`] = ['textbox', `${rows[Math.floor((box - 1) / 4)]}, číslica ${orders[(box - 1) % 4]}`];

test('every control has its Slovak name', { skip: lacks('accessibilityTree') }, async (t) => {
    const page = await drill.open(t);
    for (const [id, [role, name]] of Object.entries(expectedNames)) {
        const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`), interestingOnly: false });
        assert.deepEqual([node.role, node.name], [role, name], id);
    }
    const radio = await page.accessibility.snapshot({ root: await page.$('#RadioGroup1 input[value="5"]') });
    assert.deepEqual([radio.role, radio.name, radio.checked], ['radio', 'päťková', true]);
});

test('the base items are labelled in Slovak; the outcome is told through a polite live region', async (t) => {
    const page = await drill.open(t);
    const items = await page.$$eval('#RadioGroup1 label', (labels) => labels.map((label) => label.textContent));
    assert.deepEqual(items, [
        'dvojková',
        'trojková',
        'štvorková',
        'päťková',
        'šestková',
        'sedmičková',
        'osmičková',
        'deviatková',
        'desiatková',
    ]);
    assert.deepEqual(
        await page.$eval('#Announcements', (region) => [region.getAttribute('role'), region.getAttribute('aria-live')]),
        ['status', 'polite'],
    );
});

test(
    'the page can be installed, and a second visit works with the server gone',
    { skip: lacks('offline') },
    async (t) => {
        // A server of its own, stopped once the first visit has all its answers.
        const server = await startServer();
        t.after(() => server.stop());
        const { page, settled } = await drill.openWatched(t, { url: server.url });
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // A teacher opens the set maker, which fetches the teacher's module.
        await openSetMaker(page);
        // Whether the browser would install the page, Chromium alone tells (Page.getInstallabilityErrors).
        if (!lacks('devtools')) {
            const cdp = await page.createCDPSession();
            const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
            await cdp.detach();
            assert.deepEqual(installabilityErrors, []);
        }
        // An identity of its own, an icon for masks, and pictures as large as the manifest says.
        const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
        assert.equal(manifest.id, './');
        assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable' && icon.sizes === '512x512'));
        assert.deepEqual(
            manifest.screenshots.map((picture) => picture.form_factor),
            ['narrow', 'wide'],
        );
        for (const picture of [...manifest.icons, ...manifest.screenshots]) {
            const size = await page.evaluate(async (src) => {
                const bitmap = await createImageBitmap(await (await fetch(src)).blob());
                return `${bitmap.width}x${bitmap.height}`;
            }, picture.src);
            assert.equal(size, picture.sizes, picture.src);
        }

        await settled();
        await page.close();
        await server.stop();
        const offline = await drill.open(t, { url: server.url });
        await offline.setOfflineMode(true);
        await offline.reload({ waitUntil: 'load' });
        await waitForExercise(offline);
        const exercise = exerciseOf(await windowState(offline));
        assert.equal(exercise.base, 5);
        await offline.click('#Edit12');
        await offline.keyboard.type(String(exercise.digits[0]));
        assert.deepEqual((await windowState(offline)).lines.slice(1, 5), [...exercise.instructionLines[1], '', '']);
        // A teacher makes a set offline too, from the teacher's module that the service worker kept.
        const made = await makeSet(offline, { base: 3, count: 2, kind: 1 });
        assert.equal(setOf(new URL(made.link).search).exercises.length, 2);
    },
);

test("only the page's own files run: an inline script and a script from elsewhere are refused", async (t) => {
    const { page, problems } = await openDrill(drill.engine.browser, drill.server.url);
    t.after(() => page.close());
    const refused = await page.evaluate(async () => {
        const violations = [];
        document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
        const inline = document.createElement('script');
        inline.textContent = 'window.inlineRan = true;';
        document.body.append(inline);
        const foreign = document.createElement('script');
        foreign.src = 'http://localhost:9/elsewhere.js';
        document.body.append(foreign);
        await new Promise((resolve) => setTimeout(resolve, 200));
        return { inlineRan: window.inlineRan === true, violations };
    });
    assert.deepEqual(refused, { inlineRan: false, violations: ['script-src-elem', 'script-src-elem'] });
    // The browser reports the two refusals, Chromium the foreign file not fetched
    // too, and nothing else; classic WebDriver passes on no report of WebKit's own.
    if (engine !== 'webkit') {
        const refusal = /Content.Security.Policy/;
        assert.equal(problems.filter((problem) => refusal.test(problem)).length, 2, problems.join('\n'));
        assert.deepEqual(
            problems.filter((problem) => !refusal.test(problem)),
            engine === 'chromium' ? ['request failed: http://localhost:9/elsewhere.js'] : [],
        );
    }
});

test('the page works from a folder of a static host, its service worker kept to that folder', async (t) => {
    const root = mkdtempSync(join(tmpdir(), 'velorim-host-'));
    symlinkSync(siteDir(), join(root, 'drill'));
    const host = await startServer(root);
    const { page, problems } = await openDrill(drill.engine.browser, `${host.url}drill/`);
    t.after(async () => {
        await page.close();
        await host.stop();
        rmSync(root, { recursive: true, force: true });
    });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.ready).scope), `${host.url}drill/`);
    assert.equal(exerciseOf(await windowState(page)).base, 5);
    assert.deepEqual(problems, []);
});
