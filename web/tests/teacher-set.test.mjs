// SPDX-License-Identifier: GPL-3.0-or-later

// A link to a teacher's set, ?base=B&set=M-S,M-S,…, opens its exercises in
// its order, each after the right thousands digit of the one before, then
// drawn ones. A set with entries that are no exercise of its base, or with
// more than a set holds, opens with a note in the page's language that says
// what is wrong, as testing/reference.py words it apart from the program,
// and runs its good entries, or drawn exercises where none is good.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { engine, waitForExercise, windowState } from './harness.mjs';
import { clickItem, useDrill } from './common.mjs';
import { exerciseOf, setOf } from './reference.mjs';
import { completeExercise, goThroughSet, shownNumbers } from './teacher-set.mjs';

const drill = useDrill();

// Each set is gone through whole in Chromium; in the other engines, which
// run the same module, as far as its second exercise, which shows that each
// follows the one before.
const walked = (exercises) => (engine === 'chromium' ? exercises : exercises.slice(0, 2));

const noteOf = (page) => page.$eval('#LinkNote', (note) => (note.hidden ? null : note.textContent));
const entries = (count, entry) => Array.from({ length: count }, () => entry).join(',');

const setLinks = [
    // Good sets.
    '?base=5&set=2013-1042,4303-1244,40-0&lang=sk',
    '?base=2&set=1000-1,1-1,0-0&lang=sk',
    '?base=10&set=0507-0009,9999-0&lang=en',
    '?lang=de&set=8-0,88-80&base=9',
    `?base=10&set=${Array.from({ length: 20 }, (_, i) => `${9000 + 37 * i}-${1234 + 11 * i}`).join(',')}&lang=sk`,
    // A set and one exercise: the set is the link's.
    '?base=5&set=40-0&minuend=2013&subtrahend=1042&lang=sk',
    // Sets with a fault.
    '?base=12&set=1-1&lang=sk',
    '?set=1-1&lang=sk',
    '?base=5&set=2013-1042,75-1,12341-1,1-2,3-1&lang=sk',
    '?base=10&set=&lang=sk',
    '?base=10&set=5-3,,4-4,&lang=sk',
    '?base=10&set=9-3-1,%2D1-1,1+1-1,7-2&lang=sk',
    '?base=10&set=%3Cb%3E1%3C%2Fb%3E-1,%EF%BC%91-1&lang=sk',
    `?base=2&set=${entries(21, '1-0')}&lang=sk`,
    `?base=3&set=1-2,${entries(24, '2-1')}&lang=sk`,
    ...['en', 'cs', 'hu', 'uk', 'de', 'pl'].map((language) => `?base=5&set=75-1,2013-1042,1-2&lang=${language}`),
];

// Set links of every shape, made at random from a fixed seed: bases that are
// and are not the selector's, and entries of digits in and out of the base,
// too long, without or with extra minus signs, or with other signs.
function fuzzedLinks(count, seed) {
    let state = seed;
    const next = (n) => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return Math.floor((state / 2147483648) * n);
    };
    const pick = (choices) => choices[next(choices.length)];
    // Mostly of one to four digits of the base.
    const number = (base) =>
        Array.from({ length: 1 + next(next(3) === 0 ? 6 : 4) }, () => String(next(next(4) === 0 ? 10 : base))).join('');
    const links = [];
    for (let i = 0; i < count; ++i) {
        const base = pick(['2', '3', '5', '7', '10', '10', '', '1', '11', 'x']);
        const digits = Number(base) >= 2 && Number(base) <= 10 ? Number(base) : 10;
        const set = Array.from({ length: next(24) }, () => {
            const minus = pick(['-', '-', '-', '-', '', '--', '%2B', '%20-']);
            return `${number(digits)}${minus}${number(digits)}${pick(['', '', '', '%2C', 'a'])}`;
        }).join(',');
        links.push(`?base=${base}&set=${set}&lang=${pick(['sk', 'en', 'uk'])}`);
    }
    return links;
}

for (const search of [...setLinks, ...fuzzedLinks(16, 2027)]) {
    const language = new URLSearchParams(search).get('lang');
    test(`${search} runs the set's good exercises in order, with a note on what is wrong`, async (t) => {
        const page = await drill.open(t, { search });
        const expected = setOf(search, language);
        assert.equal(await noteOf(page), expected.note);
        if (expected.note !== null)
            assert.ok(
                await page.$eval('#LinkNote', (note) => note.getBoundingClientRect().height > 0),
                'the note shows',
            );
        const base = expected.base ?? 5;
        if (expected.exercises.length > 0) {
            assert.equal(
                (await windowState(page)).announcement,
                exerciseOf(await windowState(page), language).heard.newExercise,
            );
            await goThroughSet(page, walked(expected.exercises), base, language);
        } else {
            const state = await windowState(page);
            assert.equal(state.itemIndex, base - 2);
            assert.equal(exerciseOf(state, language).base, base, 'a drawn exercise');
        }
    });
}

test('another base chosen on the page leaves the set for drawn exercises', async (t) => {
    const page = await drill.open(t, { search: '?base=5&set=2013-1042,4303-1244,40-0&lang=sk' });
    await clickItem(page, 8);
    let state = await windowState(page);
    assert.equal(exerciseOf(state).base, 10);
    const set = [
        ['2 0 1 3', '1 0 4 2'],
        ['4 3 0 3', '1 2 4 4'],
        ['4 0', '0'],
    ];
    for (let drawn = 0; drawn < 2; ++drawn) {
        state = await completeExercise(page, 'sk');
        assert.equal(exerciseOf(state).base, 10);
        assert.ok(!set.some((exercise) => shownNumbers(state).join() === exercise.join()), shownNumbers(state).join());
    }
});

test('another language keeps the set, from its first exercise', async (t) => {
    const page = await drill.open(t, { search: '?base=5&set=2013-1042,4303-1244&lang=sk' });
    await completeExercise(page, 'sk');
    await page.click('#LanguageSwitch');
    await Promise.all([page.waitForNavigation(), page.click('#Languages a[lang="uk"]')]);
    await waitForExercise(page);
    assert.equal(new URL(page.url()).search, '?base=5&set=2013-1042%2C4303-1244&lang=uk');
    await goThroughSet(
        page,
        [
            ['2 0 1 3', '1 0 4 2'],
            ['4 3 0 3', '1 2 4 4'],
        ],
        5,
        'uk',
    );
});
