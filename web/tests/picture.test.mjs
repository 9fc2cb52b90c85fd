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
import { kNarrowWindow, lacks, launchEngine, openDrill, waitForExercise, windowState } from './harness.mjs';
import { answerBox, tap, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();

// What the page shows of the picture: hidden or not; each column drawn, from
// the left, with its place value as its heading shows it (the base, the power
// and the value in base ten) and its dots counted by part, each dot in the
// column of its data-order; the two numbers read by place value, as seen and
// as a screen reader has them (the seen lines hidden from it); its sentences.
const pictureOf = (page) =>
    page.evaluate(() => {
        const figure = document.getElementById('ColumnPicture');
        const columns = [...figure.querySelectorAll('[data-place]')].map((column) => {
            const dots = { top: 0, 'from-left': 0, 'lent-right': 0, taken: 0, left: 0 };
            for (const dot of column.querySelectorAll('[data-dot]')) {
                if (dot.dataset.order === column.dataset.order) dots[dot.dataset.dot] += 1;
            }
            const heading = column.querySelector('.place');
            return {
                order: Number(column.dataset.order),
                place: Number(column.dataset.place),
                dots,
                heading: [
                    heading.firstChild.textContent,
                    heading.querySelector('sup').textContent,
                    heading.lastChild.textContent,
                ],
            };
        });
        return {
            shown: !figure.hidden,
            expanded: document.getElementById('ShowPicture').getAttribute('aria-expanded'),
            columns,
            dotsOutOfTheirColumn: [...figure.querySelectorAll('[data-dot]')].filter(
                (dot) => dot.closest('[data-place]')?.dataset.order !== dot.dataset.order,
            ).length,
            numbers: [...figure.querySelectorAll('.numbers [aria-hidden="true"]')].map((line) => line.textContent),
            heardNumbers: [...figure.querySelector('.numbers').children].map(
                (line) => line.querySelector(':not([aria-hidden="true"])').textContent,
            ),
            words: figure.querySelector('figcaption').textContent,
        };
    });

// The columns as the page must draw them, from the reference.
const drawnAs = (exercise, picture) =>
    picture.columns.map(({ order, place, dots }) => ({
        order,
        place,
        dots,
        heading: [String(exercise.base), String(order), ` = ${place}`],
    }));

async function typeInto(page, order, digit) {
    await page.click(`#Edit${answerBox(order)}`);
    await page.keyboard.type(digit);
}

// Exercises whose columns lend, borrow, both or neither, in bases 2, 5, 8 and 10.
const links = [
    '?base=5&minuend=2013&subtrahend=1042',
    '?base=2&minuend=1000&subtrahend=1',
    '?base=8&minuend=1000&subtrahend=1',
    '?base=8&minuend=7654&subtrahend=1234',
    '?base=10&minuend=190&subtrahend=99',
    '?base=10&minuend=9999&subtrahend=1234',
];

for (const search of links) {
    test(`${search}: each column's picture after a wrong digit, headed by its place value, gone with its right digit`, async (t) => {
        const page = await drill.open(t, { search: `${search}&lang=sk` });
        const exercise = exerciseOf(await windowState(page));
        assert.deepEqual(await pictureOf(page), {
            shown: false,
            expanded: 'false',
            columns: [],
            dotsOutOfTheirColumn: 0,
            numbers: [],
            heardNumbers: [],
            words: '',
        });
        for (let order = 0; order < 4; ++order) {
            await typeInto(page, order, wrongDigit(exercise, order));
            const picture = await pictureOf(page);
            assert.deepEqual(
                { ...picture, columns: undefined },
                {
                    shown: true,
                    expanded: 'true',
                    columns: undefined,
                    dotsOutOfTheirColumn: 0,
                    numbers: exercise.pictures[order].numbers,
                    heardNumbers: exercise.pictures[order].heardNumbers,
                    words: exercise.pictures[order].words,
                },
                `order ${order}`,
            );
            assert.deepEqual(picture.columns, drawnAs(exercise, exercise.pictures[order]), `order ${order}`);
            // The wrong digit's sentence stays as short as without the picture.
            assert.equal((await windowState(page)).announcement, exercise.heard.wrong[order]);
            await page.keyboard.type(String(exercise.digits[order]));
            assert.equal((await pictureOf(page)).shown, false, `order ${order} done`);
        }
    });
}

// The widest picture: 9 dots and 10 from the left, above; 9, 9 and 1 below.
const widest = '?base=10&minuend=190&subtrahend=99';

// Phones upright, tablets both ways and desktops. On touch screens the learner
// types on the page's digit keys; where the driver cannot emulate touch, the
// same size is tried with a mouse and the keyboard.
const screens = [
    ['320 x 568', 320, 568, true],
    ['360 x 740', 360, 740, true],
    ['390 x 844', 390, 844, true],
    ['430 x 932', 430, 932, true],
    ['768 x 1024', 768, 1024, true],
    ['1024 x 768', 1024, 768, true],
    ['1280 x 800', 1280, 800, false],
    ['1366 x 768', 1366, 768, false],
    ['1920 x 1080', 1920, 1080, false],
];

// Where the drawing and the answer box that takes input are, against the part of the page on the screen.
const inView = (page) =>
    page.evaluate(() => {
        const view = window.visualViewport ?? { offsetTop: 0, height: innerHeight };
        const within = (element) => {
            const r = element.getBoundingClientRect();
            return r.height > 0 && r.top >= view.offsetTop - 0.5 && r.bottom <= view.offsetTop + view.height + 0.5;
        };
        const answer = [...document.querySelectorAll('.box.answer')].find((element) => !element.disabled);
        return {
            drawing: within(document.querySelector('#ColumnPicture .drawing')),
            answerBox: within(answer),
            sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        };
    });

for (const [name, width, height, touchScreen] of screens) {
    const touch = touchScreen && !lacks('touch');
    test(
        `on ${name}${touch ? ' with touch' : ''}, the picture and the answer box in view after a wrong digit in ` +
            'every column, and when asked for',
        { skip: width < kNarrowWindow && lacks('narrowWindow') },
        async (t) => {
            // Every column borrows or lends, and the tens and hundreds both.
            const page = await drill.open(t, {
                width,
                height,
                touch,
                search: '?base=10&minuend=1000&subtrahend=1&lang=sk',
            });
            const exercise = exerciseOf(await windowState(page));
            const typeDigit = async (order, digit) => {
                if (touch) await tap(page, `#DigitPad button:nth-child(${Number(digit) + 1})`);
                else await typeInto(page, order, digit);
            };
            for (let order = 0; order < 4; ++order) {
                await typeDigit(order, wrongDigit(exercise, order));
                assert.deepEqual(
                    await inView(page),
                    { drawing: true, answerBox: true, sideways: false },
                    `order ${order}`,
                );
                await typeDigit(order, String(exercise.digits[order]));
            }
            // Asked for at the foot of the page, the picture comes into view with the answer box.
            await (touch ? tap(page, '#ShowPicture') : page.click('#ShowPicture'));
            assert.equal((await pictureOf(page)).shown, true);
            assert.deepEqual(await inView(page), { drawing: true, answerBox: true, sideways: false }, 'asked for');
        },
    );
}

// The widest picture, in the language with the longest lines, on every phone.
for (const [name, width, height] of screens.filter(([, width]) => width < 768)) {
    const touch = !lacks('touch');
    test(
        `on ${name}${touch ? ' with touch' : ''}, the widest picture in view with the answer box in every language`,
        { skip: width < kNarrowWindow && lacks('narrowWindow') },
        async (t) => {
            const page = await drill.open(t, { width, height, touch, search: `${widest}&lang=sk` });
            for (const language of ['sk', 'en', 'cs', 'hu', 'uk', 'de', 'pl']) {
                await page.goto(new URL(`${widest}&lang=${language}`, page.url()).href);
                await waitForExercise(page);
                const exercise = exerciseOf(await windowState(page), language);
                // The right units digit, then a wrong tens digit.
                for (const [order, digit] of [
                    [0, String(exercise.digits[0])],
                    [1, wrongDigit(exercise, 1)],
                ]) {
                    if (touch) await tap(page, `#DigitPad button:nth-child(${Number(digit) + 1})`);
                    else await typeInto(page, order, digit);
                }
                assert.deepEqual(await inView(page), { drawing: true, answerBox: true, sideways: false }, language);
            }
        },
    );
}

test('the button shows the column before any digit, heard, naming no digit; again, it hides it; a new exercise hides it', async (t) => {
    const page = await drill.open(t, { search: '?base=5&minuend=2013&subtrahend=1042&lang=sk' });
    const exercise = exerciseOf(await windowState(page));
    await page.click('#ShowPicture');
    let picture = await pictureOf(page);
    assert.equal(picture.shown, true);
    assert.equal(picture.expanded, 'true');
    assert.deepEqual(picture.columns, drawnAs(exercise, exercise.picturesBeforeADigit[0]));
    assert.equal(picture.words, exercise.picturesBeforeADigit[0].words);
    assert.equal((await windowState(page)).announcement, exercise.picturesBeforeADigit[0].words);
    await page.click('#ShowPicture');
    assert.deepEqual([(await pictureOf(page)).shown, (await pictureOf(page)).expanded], [false, 'false']);
    // By keyboard, from the tens column on, and gone with the base's new exercise.
    await typeInto(page, 0, String(exercise.digits[0]));
    await page.focus('#ShowPicture');
    await page.keyboard.press('Enter');
    picture = await pictureOf(page);
    assert.deepEqual(picture.columns, drawnAs(exercise, exercise.picturesBeforeADigit[1]));
    assert.equal(picture.words, exercise.picturesBeforeADigit[1].words);
    // Once a digit of the column is tried, the picture names the right digit.
    await typeInto(page, 1, wrongDigit(exercise, 1));
    assert.equal((await pictureOf(page)).words, exercise.pictures[1].words);
    await page.click('#RadioGroup1 label:nth-of-type(1)');
    assert.equal((await pictureOf(page)).shown, false);
});

// The base-many dots from the left arrive once, moving, unless the learner's
// system asks for reduced motion; then nothing in the picture moves.
const motionOf = (page) =>
    page.evaluate(() => ({
        reduced: matchMedia('(prefers-reduced-motion: reduce)').matches,
        moving: [...document.querySelectorAll('#ColumnPicture *')]
            .filter((element) => getComputedStyle(element).animationName !== 'none')
            .map((element) => `${element.closest('.part').className}: ${getComputedStyle(element).animationDuration}`),
    }));

for (const reducedMotion of [false, true]) {
    test(`the exchange ${reducedMotion ? 'stands still with reduced motion' : 'moves once, in under a second'}`, async (t) => {
        const browser = await launchEngine({ reducedMotion });
        t.after(() => browser.close());
        const { page, problems } = await openDrill(browser.browser, drill.server.url, {
            search: '?base=5&minuend=2013&subtrahend=1042&lang=sk',
        });
        const exercise = exerciseOf(await windowState(page));
        await typeInto(page, 0, String(exercise.digits[0]));
        await typeInto(page, 1, wrongDigit(exercise, 1));
        assert.deepEqual(
            await motionOf(page),
            reducedMotion ? { reduced: true, moving: [] } : { reduced: false, moving: ['part from-left: 0.8s'] },
        );
        await page.close();
        assert.deepEqual(problems, []);
    });
}

test('the picture told in every language, with its numbers', async (t) => {
    const page = await drill.open(t);
    for (const language of ['sk', 'en', 'cs', 'hu', 'uk', 'de', 'pl']) {
        await page.goto(new URL(`?base=5&minuend=2013&subtrahend=1042&lang=${language}`, page.url()).href);
        await waitForExercise(page);
        const exercise = exerciseOf(await windowState(page), language);
        await typeInto(page, 0, String(exercise.digits[0]));
        await typeInto(page, 1, String(exercise.digits[1]));
        await typeInto(page, 2, wrongDigit(exercise, 2));
        const { words } = await pictureOf(page);
        assert.equal(words, exercise.pictures[2].words, language);
        for (const number of ['5', '4']) assert.ok(words.includes(number), `${language}: ${number} in ${words}`);
        assert.equal(await page.$eval('#ShowPicture', (button) => button.textContent.trim() !== ''), true, language);
    }
});

const sizes = [
    ['a 320 px phone', { width: 320, height: 640, touch: true, deviceScaleFactor: 2 }],
    ['400 % zoom of a 1280 px window', { width: 320, height: 200, deviceScaleFactor: 4 }],
];

for (const [name, options] of sizes) {
    test(
        `on ${name}, the widest picture fits without a horizontal scroll in every language, each label in its column`,
        { skip: (options.touch && lacks('touch')) || lacks('pixelRatio') },
        async (t) => {
            const page = await drill.open(t, { ...options, search: `${widest}&lang=sk` });
            for (const language of ['sk', 'en', 'cs', 'hu', 'uk', 'de', 'pl']) {
                await page.goto(new URL(`${widest}&lang=${language}`, page.url()).href);
                await waitForExercise(page);
                const exercise = exerciseOf(await windowState(page), language);
                await typeInto(page, 0, String(exercise.digits[0]));
                await typeInto(page, 1, wrongDigit(exercise, 1));
                assert.deepEqual(
                    (await pictureOf(page)).columns.map(({ dots }) => dots),
                    [
                        { top: 0, 'from-left': 0, 'lent-right': 1, taken: 0, left: 0 },
                        { top: 9, 'from-left': 10, 'lent-right': 1, taken: 9, left: 9 },
                    ],
                    language,
                );
                const fit = await page.evaluate(() => {
                    // Measured where the dots come to rest.
                    for (const animation of document.getAnimations()) animation.finish();
                    const drawing = document.querySelector('#ColumnPicture .drawing').getBoundingClientRect();
                    const outside = [];
                    for (const column of document.querySelectorAll('#ColumnPicture .column')) {
                        const edge = column.getBoundingClientRect();
                        for (const part of column.querySelectorAll('.place, .label, svg')) {
                            const r = part.getBoundingClientRect();
                            if (r.left < edge.left - 0.5 || r.right > edge.right + 0.5)
                                outside.push(part.textContent || part.parentElement.className);
                        }
                    }
                    // The width the page is shown in, less the scroll bar where the browser draws one (Firefox).
                    return {
                        scroll: document.documentElement.scrollWidth,
                        view: document.documentElement.clientWidth,
                        right: drawing.right,
                        left: drawing.left,
                        outside,
                    };
                });
                assert.equal(fit.scroll, fit.view, `${language}: no horizontal scroll`);
                assert.ok(
                    fit.left >= 0 && fit.right <= fit.view,
                    `${language}: the picture within the screen: ${JSON.stringify(fit)}`,
                );
                assert.deepEqual(fit.outside, [], `${language}: outside their column`);
            }
        },
    );
}

test(
    'in forced colours every part keeps its shape in the text colour; screenshots of bases 2, 5 and 10',
    { skip: lacks('touch', 'devtools') },
    async (t) => {
        const page = await drill.open(t, {
            width: 390,
            height: 844,
            touch: true,
            deviceScaleFactor: 2,
            search: '?base=2&minuend=1000&subtrahend=1&lang=sk',
        });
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
            return {
                text,
                background,
                parts: [...figure.querySelectorAll('[data-dot]')].map((dot) => {
                    const style = getComputedStyle(dot);
                    return { part: dot.dataset.dot, stroke: style.stroke, fill: style.fill };
                }),
            };
        });
        assert.notEqual(look.text, look.background);
        for (const { part, stroke, fill } of look.parts) {
            assert.equal(stroke, look.text, part);
            // Filled dots in the text colour; the others outlined only.
            assert.equal(fill, ['taken', 'lent-right'].includes(part) ? 'none' : look.text, part);
        }
        await protocol.send('Emulation.setEmulatedMedia', { features: [] });
        const folder = process.env.VELORIM_PICTURE_SCREENSHOTS;
        if (folder === undefined) return;
        mkdirSync(folder, { recursive: true });
        // The picture as it stands once its dots have arrived.
        await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
        for (const [base, search, order] of [
            [2, '?base=2&minuend=1000&subtrahend=1', 1],
            [5, '?base=5&minuend=2013&subtrahend=1042', 2],
            [10, '?base=10&minuend=190&subtrahend=99', 1],
        ]) {
            await page.goto(new URL(`${search}&lang=sk`, page.url()).href);
            await waitForExercise(page);
            const shown = exerciseOf(await windowState(page));
            for (let done = 0; done < order; ++done) await typeInto(page, done, String(shown.digits[done]));
            await typeInto(page, order, wrongDigit(shown, order));
            await page.screenshot({ path: join(folder, `picture-base-${base}.png`) });
        }
    },
);
