// SPDX-License-Identifier: GPL-3.0-or-later

// The column as dots: after a wrong digit, and by its button at any time, the
// page draws the column the learner works on, each dot marked with its part,
// and says in words what it shows, in the page's language; the picture goes
// with its column. It fits a phone and 400 % zoom, and keeps its shapes in
// forced colours.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lacks, windowState } from './harness.mjs';
import { answerBox, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();

// What the page shows of the picture: hidden or not, its dots counted by part, its sentences.
const pictureOf = (page) => page.evaluate(() => {
    const figure = document.getElementById('ColumnPicture');
    const dots = { top: 0, 'from-left': 0, 'lent-right': 0, taken: 0, left: 0 };
    for (const dot of figure.querySelectorAll('[data-dot]'))
        dots[dot.dataset.dot] += 1;
    return { shown: !figure.hidden, expanded: document.getElementById('ShowPicture').getAttribute('aria-expanded'),
             dots, words: figure.querySelector('figcaption').textContent };
});

async function typeInto(page, order, digit) {
    await page.click(`#Edit${answerBox(order)}`);
    await page.keyboard.type(digit);
}

// Exercises whose columns lend, borrow, both or neither, in bases 2, 5 and 10.
const links = [
    '?base=5&minuend=2013&subtrahend=1042',
    '?base=2&minuend=1000&subtrahend=1',
    '?base=10&minuend=190&subtrahend=99',
    '?base=10&minuend=9999&subtrahend=1234',
];

for (const search of links) {
    test(`${search}: each column's picture after a wrong digit, gone with its right digit`, async (t) => {
        const page = await drill.open(t, { search: `${search}&lang=sk` });
        const exercise = exerciseOf(await windowState(page));
        assert.deepEqual(await pictureOf(page), { shown: false, expanded: 'false', dots: {
            top: 0, 'from-left': 0, 'lent-right': 0, taken: 0, left: 0 }, words: '' });
        for (let order = 0; order < 4; ++order) {
            await typeInto(page, order, wrongDigit(exercise, order));
            const { shown, expanded, dots, words } = await pictureOf(page);
            assert.deepEqual({ shown, expanded }, { shown: true, expanded: 'true' }, `order ${order}`);
            assert.deepEqual(dots, exercise.pictures[order].dots, `order ${order}`);
            assert.equal(words, exercise.pictures[order].words);
            // The wrong digit's sentence stays as short as without the picture.
            assert.equal((await windowState(page)).announcement, exercise.heard.wrong[order]);
            await page.keyboard.type(String(exercise.digits[order]));
            assert.equal((await pictureOf(page)).shown, false, `order ${order} done`);
        }
    });
}

test('the button shows the column before any digit, heard; again, it hides it; a new exercise hides it', async (t) => {
    const page = await drill.open(t, { search: '?base=5&minuend=2013&subtrahend=1042&lang=sk' });
    const exercise = exerciseOf(await windowState(page));
    await page.click('#ShowPicture');
    let picture = await pictureOf(page);
    assert.equal(picture.shown, true);
    assert.equal(picture.expanded, 'true');
    assert.deepEqual(picture.dots, exercise.pictures[0].dots);
    assert.equal((await windowState(page)).announcement, exercise.pictures[0].words);
    await page.click('#ShowPicture');
    assert.deepEqual([(await pictureOf(page)).shown, (await pictureOf(page)).expanded], [false, 'false']);
    // By keyboard, from the tens column on, and gone with the base's new exercise.
    await typeInto(page, 0, String(exercise.digits[0]));
    await page.focus('#ShowPicture');
    await page.keyboard.press('Enter');
    picture = await pictureOf(page);
    assert.deepEqual(picture.dots, exercise.pictures[1].dots);
    await page.click('#RadioGroup1 label:nth-of-type(1)');
    assert.equal((await pictureOf(page)).shown, false);
});

test('the picture told in every language, with its numbers', async (t) => {
    const page = await drill.open(t);
    for (const language of ['sk', 'en', 'cs', 'hu', 'uk', 'de', 'pl']) {
        await page.goto(new URL(`?base=5&minuend=2013&subtrahend=1042&lang=${language}`, page.url()).href);
        await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
        const exercise = exerciseOf(await windowState(page), language);
        await typeInto(page, 0, String(exercise.digits[0]));
        await typeInto(page, 1, String(exercise.digits[1]));
        await typeInto(page, 2, wrongDigit(exercise, 2));
        const { words } = await pictureOf(page);
        assert.equal(words, exercise.pictures[2].words, language);
        for (const number of ['5', '4'])
            assert.ok(words.includes(number), `${language}: ${number} in ${words}`);
        assert.equal(await page.$eval('#ShowPicture', (button) => button.textContent.trim() !== ''), true, language);
    }
});

// The widest picture: 9 dots and 10 from the left, above; 9, 9 and 1 below.
const widest = '?base=10&minuend=190&subtrahend=99&lang=sk';
const sizes = [
    ['a 320 px phone', { width: 320, height: 640, touch: true, deviceScaleFactor: 2 }],
    ['400 % zoom of a 1280 px window', { width: 320, height: 200, deviceScaleFactor: 4 }],
];

for (const [name, options] of sizes) {
    test(`on ${name}, the widest picture fits without a horizontal scroll`,
         { skip: (options.touch && lacks('touch')) || lacks('pixelRatio') }, async (t) => {
        const page = await drill.open(t, { ...options, search: widest });
        const exercise = exerciseOf(await windowState(page));
        await typeInto(page, 0, String(exercise.digits[0]));
        await typeInto(page, 1, wrongDigit(exercise, 1));
        assert.deepEqual((await pictureOf(page)).dots, { top: 9, 'from-left': 10, 'lent-right': 1, taken: 9, left: 9 });
        const fit = await page.evaluate(() => {
            const drawing = document.querySelector('#ColumnPicture svg').getBoundingClientRect();
            // The width the page is shown in, less the scroll bar where the browser draws one (Firefox).
            return { scroll: document.documentElement.scrollWidth, view: document.documentElement.clientWidth,
                     right: drawing.right,
                     left: drawing.left };
        });
        assert.equal(fit.scroll, fit.view, 'no horizontal scroll');
        assert.ok(fit.left >= 0 && fit.right <= fit.view, `the picture within the screen: ${JSON.stringify(fit)}`);
    });
}

test('in forced colours every part keeps its shape in the text colour; screenshots of bases 2, 5 and 10',
     { skip: lacks('touch', 'devtools') }, async (t) => {
    const page = await drill.open(t, { width: 390, height: 844, touch: true, deviceScaleFactor: 2,
                                       search: '?base=2&minuend=1000&subtrahend=1&lang=sk' });
    const exercise = exerciseOf(await windowState(page));
    await typeInto(page, 0, String(exercise.digits[0]));
    await typeInto(page, 1, wrongDigit(exercise, 1));
    // Puppeteer's own call does not know this feature; the protocol's does.
    const protocol = await page.createCDPSession();
    await protocol.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    const look = await page.evaluate(() => {
        const figure = document.getElementById('ColumnPicture');
        const text = getComputedStyle(figure).color;
        const background = getComputedStyle(document.body).backgroundColor;
        return { text, background, parts: [...figure.querySelectorAll('[data-dot]')].map((dot) => {
            const style = getComputedStyle(dot);
            return { part: dot.dataset.dot, stroke: style.stroke, fill: style.fill };
        }) };
    });
    assert.notEqual(look.text, look.background);
    for (const { part, stroke, fill } of look.parts) {
        assert.equal(stroke, look.text, part);
        // Filled dots in the text colour; the others outlined only.
        assert.equal(fill, ['taken', 'lent-right'].includes(part) ? 'none' : look.text, part);
    }
    await protocol.send('Emulation.setEmulatedMedia', { features: [] });
    const folder = process.env.VELORIM_PICTURE_SCREENSHOTS;
    if (folder === undefined)
        return;
    mkdirSync(folder, { recursive: true });
    for (const [base, search, order] of [[2, '?base=2&minuend=1000&subtrahend=1', 1],
                                         [5, '?base=5&minuend=2013&subtrahend=1042', 2],
                                         [10, '?base=10&minuend=190&subtrahend=99', 1]]) {
        await page.goto(new URL(`${search}&lang=sk`, page.url()).href);
        await page.waitForFunction(() => document.getElementById('Edit4').value !== '');
        const shown = exerciseOf(await windowState(page));
        for (let done = 0; done < order; ++done)
            await typeInto(page, done, String(shown.digits[done]));
        await typeInto(page, order, wrongDigit(shown, order));
        await page.$eval('#Picture', (section) => section.scrollIntoView({ block: 'center' }));
        await page.screenshot({ path: join(folder, `picture-base-${base}.png`) });
    }
});
