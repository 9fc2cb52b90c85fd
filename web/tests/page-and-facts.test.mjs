// SPDX-License-Identifier: GPL-3.0-or-later

// The page shows what the shared facts say, as the window does: its title,
// every control's name and text, the base items and the starting state, all
// read from print_layout --json, which prints them from the facts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { useDrill } from './common.mjs';

const drill = useDrill();
const layoutFile = process.env.VELORIM_LAYOUT;
assert.ok(layoutFile, 'VELORIM_LAYOUT names the window\'s facts in JSON (web/tests/run.sh writes it)');
const facts = JSON.parse(readFileSync(layoutFile, 'utf8'));

// On a touch screen, where every control shows, the digit keys too.
test('the page shows the texts of the shared facts', async (t) => {
    const page = await drill.open(t, { width: 390, height: 844, touch: true });
    assert.equal(await page.title(), facts.title);
    assert.equal(await page.$eval('meta[name="description"]', (meta) => meta.content), facts.description);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.deepEqual([manifest.name, manifest.short_name, manifest.description],
                     [facts.title, facts.name, facts.description]);

    for (const [key, expected] of Object.entries(facts)) {
        const [id, what] = key.split('.');
        if (what === 'name') {
            const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`), interestingOnly: false });
            assert.equal(node.name, expected, key);
        } else if (what === 'text') {
            assert.equal(await page.$eval(`#${id}`, (element) => element.textContent), expected, key);
        }
    }
    assert.deepEqual(await page.$$eval('#RadioGroup1 label', (labels) => labels.map((label) => label.textContent)),
                     facts.items);
});

test('the page starts in the starting state of the shared facts', async (t) => {
    const page = await drill.open(t);
    const start = await page.evaluate(() => ({
        item: [...document.querySelectorAll('#RadioGroup1 input')].findIndex((item) => item.checked),
        enabled: [...document.querySelectorAll('.box')].map((box) => !box.disabled),
        lines: document.getElementById('Memo1').value.split('\n').length,
    }));
    assert.deepEqual(start, { item: facts.startItem, enabled: facts.enabledAtStart, lines: facts.guidanceLines });
});
