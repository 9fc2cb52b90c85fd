// SPDX-License-Identifier: GPL-3.0-or-later

// The base selector with the mouse, typing into the boxes that take no input,
// and the page as the history brings it back. Where the focus goes, key by
// key, is testing/keyboard.json's (web.keyboard).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchEngine, openDrill, waitForExercise, windowState } from './harness.mjs';
import { clickItem, countAnnouncements, useDrill } from './common.mjs';
import { exerciseOf } from './reference.mjs';

const drill = useDrill();

async function typeRightUnitsDigit(page) {
    const exercise = exerciseOf(await windowState(page));
    await page.click('#Edit12');
    await page.keyboard.type(String(exercise.digits[0]));
}

test('the start-up state', async (t) => {
    const page = await drill.open(t);
    assert.equal(await page.title(), 'Velorim – písomné odčítanie v sústavách so základom 2 až 10');
    assert.equal(await page.$eval('html', (html) => html.lang), 'sk');
    const state = await windowState(page);
    assert.equal(state.itemIndex, 3);
    assert.equal(state.focus, 'item 3');
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, 5);
    for (let box = 1; box <= 8; ++box)
        assert.equal(await page.$eval(`#Edit${box}`, (element) => element.readOnly), true);
    for (let box = 9; box <= 12; ++box) assert.deepEqual(state.boxes[box], { text: '', enabled: box === 12 });
    assert.deepEqual(state.lines, ['', ...exercise.instructionLines[0], ...Array(17).fill('')]);
    assert.equal(state.announcement, exercise.heard.newExercise);
    assert.equal(await page.$eval('#Memo1', (memo) => memo.readOnly), true);
    assert.equal(await page.$eval('#RadioGroup1 legend', (legend) => legend.textContent), 'Číselná sústava');
});

test('a click on another base starts an exercise in it; a click on the selected base changes nothing', async (t) => {
    const page = await drill.open(t);
    await typeRightUnitsDigit(page);
    const before = await windowState(page);
    const count = await countAnnouncements(page);
    await clickItem(page, 3);
    const after = await windowState(page);
    assert.deepEqual({ ...after, focus: null }, { ...before, focus: null });
    assert.equal(after.focus, 'item 3', 'the clicked item takes the focus');
    assert.equal(await count(), 0);

    await clickItem(page, 0);
    const state = await windowState(page);
    assert.equal(state.itemIndex, 0);
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, 2);
    assert.deepEqual(state.lines.slice(1, 5), [...exercise.instructionLines[0], '', '']);
    for (let box = 9; box <= 12; ++box) assert.deepEqual(state.boxes[box], { text: '', enabled: box === 12 });
    assert.equal(await count(), 1);
    assert.equal(state.announcement, exercise.heard.newExercise);
});

test('a double click on another base starts one exercise', async (t) => {
    const page = await drill.open(t);
    const count = await countAnnouncements(page);
    await clickItem(page, 5, 2);
    assert.equal((await windowState(page)).itemIndex, 5);
    assert.equal(await count(), 1);
});

test('typing into the operand boxes and the panel changes nothing; the panel stays at line 0', async (t) => {
    const page = await drill.open(t);
    const before = await windowState(page);
    for (const id of ['Edit1', 'Edit4', 'Edit8', 'Memo1']) {
        await page.click(`#${id}`);
        await page.keyboard.type('7a\n');
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Delete');
    }
    // Select from line 1 down past the panel's bottom edge, then a line further.
    const panel = await (await page.$('#Memo1')).boundingBox();
    await page.mouse.move(panel.x + 50, panel.y + 30);
    await page.mouse.down();
    for (let y = panel.y + 40; y <= panel.y + panel.height + 150; y += 20) await page.mouse.move(panel.x + 70, y);
    await page.mouse.up();
    await page.keyboard.down('Shift');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.up('Shift');
    // Selected now: the arrow keys below move the caret, which in Firefox, as in
    // the window, ends the selection.
    const selected = await page.$eval('#Memo1', (memo) => memo.selectionEnd - memo.selectionStart);
    assert.ok(selected > 0, 'the guidance can be selected');
    for (let i = 0; i < 25; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('PageDown');
    await page.mouse.wheel({ deltaY: 400 });
    await new Promise((resolve) => setTimeout(resolve, 100));
    const after = await windowState(page);
    assert.deepEqual({ ...after, focus: null }, { ...before, focus: null });
    assert.equal(after.focus, 'Memo1');
    assert.equal(await page.$eval('#Memo1', (memo) => memo.scrollTop), 0, 'the panel shows line 0');
});

test('coming back to the page through the history opens it as the window opens', async (t) => {
    // Without the back-forward cache the browser would restore the controls' states.
    const browser = await launchEngine({ backForwardCache: false });
    t.after(() => browser.close());
    const { page, problems } = await openDrill(browser.browser, drill.server.url);
    await clickItem(page, 0);
    await page.goto('about:blank');
    await page.goBack({ waitUntil: 'load' });
    await waitForExercise(page);
    const state = await windowState(page);
    assert.equal(state.itemIndex, 3);
    assert.equal(exerciseOf(state).base, 5);
    assert.deepEqual(problems, []);
});
