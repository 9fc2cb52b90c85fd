// SPDX-License-Identifier: GPL-3.0-or-later

// Anything typed, pasted, dropped or composed that is not one decimal digit
// empties the answer box and shows the range hint; nothing reaches the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, windowState } from './harness.mjs';
import { paste, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();

async function drop(page, data, selector = '#Edit12') {
    const cdp = await page.createCDPSession();
    const at = await page.$eval(selector, (box) => {
        const r = box.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    for (const type of ['dragEnter', 'dragOver', 'drop'])
        await cdp.send('Input.dispatchDragEvent', { type, ...at, data: { ...data, dragOperationsMask: 1 } });
    await cdp.detach();
}

async function compose(page, text) {
    const cdp = await page.createCDPSession();
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    // While the learner composes, the box holds the draft and nothing is judged.
    const draft = await windowState(page);
    await cdp.send('Input.insertText', { text });
    await cdp.detach();
    return draft;
}

const badInputs = [
    ['two digits pasted', (page) => paste(page, '55')],
    ['a full-width digit typed', (page) => page.keyboard.sendCharacter('３')],
    ['an emoji typed', (page) => page.keyboard.sendCharacter('😀')],
    ['a digit with a line break pasted', (page) => paste(page, '1\n')],
    ['a line break alone pasted', (page) => paste(page, '\r\n')],
    ['100,000 characters pasted', (page) => paste(page, '1'.repeat(100000))],
    ['a blank typed', (page) => page.keyboard.type(' ')],
    ['a sign and a digit pasted', (page) => paste(page, '-1')],
];
// Dropped and composed through DevTools' input calls.
const droppedAndComposed = [
    ['two digits dropped', (page) => drop(page, { items: [{ mimeType: 'text/plain', data: '12' }] })],
    ['a file dropped', (page) => drop(page, { items: [], files: ['/etc/hostname'] })],
    ['a full-width digit composed', (page) => compose(page, '１')],
];

for (const [what, inputs, needed] of [
    ['typed and pasted', badInputs, false],
    ['dropped and composed', droppedAndComposed, lacks('devtools')],
]) {
    test(`bad input ${what} empties the answer box and shows the range hint`, { skip: needed }, async (t) => {
        const page = await drill.open(t);
        const start = await windowState(page);
        const exercise = exerciseOf(start);
        await page.click('#Edit12');
        for (const [name, give] of inputs) {
            await page.keyboard.type(wrongDigit(exercise, 0));
            assert.equal((await windowState(page)).lines[4], exercise.workedSteps[0], name);
            await give(page);
            const state = await windowState(page);
            assert.equal(state.boxes[12].text, '', name);
            assert.equal(state.lines[4], exercise.rangeHint, name);
            assert.equal(state.announcement, exercise.heard.rejected, name);
            assert.equal(state.focus, 'Edit12', name);
            assert.equal(page.url(), drill.server.url, `${name}: the page stays`);
            // The exercise and the active column stay as they were.
            assert.deepEqual(Object.values(state.boxes).slice(0, 11), Object.values(start.boxes).slice(0, 11), name);
            assert.deepEqual(state.lines.slice(0, 4), start.lines.slice(0, 4), name);
        }
    });
}

test(
    'a composition is judged once, when it ends; dropped and composed right digits are taken',
    { skip: lacks('devtools') },
    async (t) => {
        const page = await drill.open(t);
        const exercise = exerciseOf(await windowState(page));
        await page.click('#Edit12');
        await page.keyboard.type(wrongDigit(exercise, 0));
        const draft = await compose(page, 'a');
        assert.equal(draft.boxes[12].text, 'a');
        assert.equal(draft.lines[4], exercise.workedSteps[0], 'nothing is judged while composing');
        assert.equal((await windowState(page)).lines[4], exercise.rangeHint);

        await compose(page, String(exercise.digits[0]));
        let state = await windowState(page);
        assert.deepEqual(
            [state.boxes[12], state.boxes[11]],
            [
                { text: String(exercise.digits[0]), enabled: false },
                { text: '', enabled: true },
            ],
        );

        // Dropped on a disabled box: nothing happens.
        await drop(page, { items: [{ mimeType: 'text/plain', data: '7' }] });
        state = await windowState(page);
        assert.equal(state.boxes[12].text, String(exercise.digits[0]));
        assert.equal(state.lines[4], '');

        await drop(page, { items: [{ mimeType: 'text/plain', data: String(exercise.digits[1]) }] }, '#Edit11');
        state = await windowState(page);
        assert.deepEqual(
            [state.boxes[11], state.boxes[10]],
            [
                { text: String(exercise.digits[1]), enabled: false },
                { text: '', enabled: true },
            ],
        );
    },
);
