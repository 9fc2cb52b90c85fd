// SPDX-License-Identifier: GPL-3.0-or-later

// Each language's page shows what the shared facts say, as the window does:
// every text of the page's one table of texts on its element, the names that
// screen readers give, the manifest, the language switch and the starting
// state, all read from the facts that the web build writes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks } from './harness.mjs';
import { pageFacts, useDrill } from './common.mjs';

const drill = useDrill();
const facts = pageFacts();

// On a touch screen, where every control shows, the digit keys too; where the
// engine's driver cannot make one, the hidden digit keys' texts are read all the same.
const everyControl = lacks('touch') ? {} : { width: 390, height: 844, touch: true };

for (const language of facts.languages) {
    test(`the ${language.code} page shows its texts from the shared facts`, async (t) => {
        const page = await drill.open(t, { ...everyControl, search: `?lang=${language.code}` });
        assert.equal(new URL(page.url()).pathname.split('/').pop() || 'index.html', language.page);
        assert.equal(await page.$eval('html', (html) => html.lang), language.code);
        assert.equal(await page.title(), language.title);
        // The set maker's fields are put in as it opens.
        await page.click('#SetMakerSwitch');
        for (const [element, attribute, text] of language.texts) {
            const shown = await page.$eval(
                `#${element}`,
                (node, name) => (name ? node.getAttribute(name) : node.textContent),
                attribute,
            );
            assert.equal(shown, text, `${element} ${attribute || 'text'}`);
        }
        const manifest = await page.evaluate(async () =>
            (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
        );
        assert.deepEqual(
            [manifest.name, manifest.short_name, manifest.description, manifest.lang],
            [language.title, language.programName, language.description, language.code],
        );

        const links = await page.$$eval('#Languages a', (anchors) =>
            anchors.map((a) => ({
                name: a.textContent,
                lang: a.lang,
                hreflang: a.hreflang,
                current: a.getAttribute('aria-current'),
            })),
        );
        assert.deepEqual(
            links,
            facts.languages.map((other) => ({
                name: other.name,
                lang: other.code,
                hreflang: other.code,
                current: other.code === language.code ? 'page' : 'false',
            })),
        );
    });

    test(
        `the ${language.code} page's names for screen readers are its texts from the shared facts`,
        { skip: lacks('accessibilityTree') },
        async (t) => {
            const page = await drill.open(t, { ...everyControl, search: `?lang=${language.code}` });
            for (const [element, , text] of language.texts.filter(([, attribute]) => attribute === 'aria-label')) {
                const node = await page.accessibility.snapshot({
                    root: await page.$(`#${element}`),
                    interestingOnly: false,
                });
                assert.equal(node.name, text, `what a screen reader calls ${element}`);
            }
        },
    );
}

test('the page starts in the starting state of the shared facts, the first instruction written in', async (t) => {
    const page = await drill.open(t, { search: `?lang=${facts.languages[0].code}` });
    const start = await page.evaluate(() => ({
        item: [...document.querySelectorAll('#RadioGroup1 input')].findIndex((item) => item.checked),
        enabled: [...document.querySelectorAll('.box')].map((box) => !box.disabled),
        lines: document.getElementById('Memo1').value.split('\n'),
    }));
    const [own] = facts.languages;
    const lines = Array(facts.guidanceLines).fill('');
    [lines[1], lines[2]] = own.firstInstruction;
    assert.deepEqual(start, { item: facts.startItem, enabled: facts.enabledAtStart, lines });
});

test('the page as served, before its script runs, already shows the first instruction', async (t) => {
    const page = await drill.open(t);
    const html = await page.evaluate(async () => (await fetch('index.html', { cache: 'no-store' })).text());
    const [own] = facts.languages;
    const served = await page.evaluate(
        (text) =>
            new DOMParser().parseFromString(text, 'text/html').getElementById('Memo1').value.split('\n').slice(0, 3),
        html,
    );
    assert.deepEqual(served, ['', ...own.firstInstruction]);
});
