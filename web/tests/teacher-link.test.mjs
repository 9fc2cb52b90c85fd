// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's link opens the page in the base it names, with the other
// parameters of the page; a base it cannot have leaves the page as it starts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { windowState } from './harness.mjs';
import { useDrill } from './common.mjs';
import { exerciseOf } from './reference.mjs';

const drill = useDrill();

const links = [
    { search: '?base=2', base: 2 },
    { search: '?base=10', base: 10 },
    // Not a base of the selector: the page starts as without it.
    { search: '?base=1', base: 5 },
    { search: '?base=11', base: 5 },
    { search: '?base=05', base: 5 },
    { search: '?base=7.0', base: 5 },
    { search: '?base=sedem', base: 5 },
    { search: '?base=', base: 5 },
    { search: '?base=%3Cscript%3E', base: 5 },
    // Last, as the language asked for is kept for the next visits.
    { search: '?base=7&lang=en', base: 7, language: 'en' },
    { search: '?lang=en&base=3', base: 3, language: 'en' },
];

for (const { search, base, language = 'sk' } of links) {
    test(`${search} starts an exercise in base ${base}, in ${language}`, async (t) => {
        const page = await drill.open(t, { search });
        const state = await windowState(page);
        assert.equal(state.itemIndex, base - 2);
        assert.equal(state.focus, `item ${base - 2}`);
        const exercise = exerciseOf(state, language);
        assert.equal(exercise.base, base);
        assert.deepEqual(state.lines.slice(1, 3), exercise.instructionLines[0]);
        assert.equal(await page.$eval('html', (html) => html.lang), language);
    });
}

test('another base chosen on the page is the learner\'s; a change of language keeps the link\'s base', async (t) => {
    const page = await drill.open(t, { search: '?base=3' });
    await page.click('#RadioGroup1 label:nth-of-type(9)');
    assert.equal(exerciseOf(await windowState(page)).base, 10);
    await page.click('#LanguageSwitch');
    await Promise.all([page.waitForNavigation(), page.click('#Languages a[lang="en"]')]);
    await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
    const state = await windowState(page);
    assert.equal(new URL(page.url()).search, '?base=3&lang=en');
    assert.equal(exerciseOf(state, 'en').base, 3);
});
