// SPDX-License-Identifier: GPL-3.0-or-later

// Every control at its place and size in CSS pixels, at scale factors 1 and 2,
// and a sharp banner on a high-DPI screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { useDrill } from './common.mjs';

const drill = useDrill();

const expected = {
    Form1: [0, 0, 601, 445],
    Image1: [40, 8, 529, 49],
    RadioGroup1: [16, 72, 121, 321],
    Label1: [264, 120, 8, 29],
    Label2: [248, 152, 216, 13],
    Memo1: [152, 224, 449, 185],
};
const columnLefts = [296, 336, 376, 416];
[80, 120, 176].forEach((top, row) => columnLefts.forEach((left, column) => {
    expected[`Edit${row * 4 + column + 1}`] = [left, top, 33, 28];
}));

// Bounding boxes in CSS pixels from the client's top-left corner.
const boundingBoxes = (page) => page.evaluate(() => {
    const client = document.getElementById('Form1').getBoundingClientRect();
    const box = (element) => {
        const r = element.getBoundingClientRect();
        return [r.left - client.left, r.top - client.top, r.width, r.height];
    };
    const boxes = {};
    for (const element of document.querySelectorAll('#Form1, #Form1 > [id]'))
        boxes[element.id] = box(element);
    boxes.items = [...document.querySelectorAll('#RadioGroup1 label')].map(box);
    boxes.overflowing = [...document.querySelectorAll('#RadioGroup1 label, #RadioGroup1 legend, #Label3')]
        .filter((element) => element.scrollWidth > element.clientWidth).map((element) => element.textContent);
    return boxes;
});

for (const deviceScaleFactor of [1, 2]) {
    test(`every control at its place and size at scale factor ${deviceScaleFactor}`, async (t) => {
        const page = await drill.open(t, { width: 601, height: 445, deviceScaleFactor });
        const boxes = await boundingBoxes(page);
        for (const [id, geometry] of Object.entries(expected))
            assert.deepEqual(boxes[id], geometry, id);
        boxes.items.forEach((item, index) => assert.deepEqual(item, [24, 89 + 33 * index, 111, 33], `item ${index}`));
        const [left, top, width, height] = boxes.Label3;
        assert.deepEqual([left, top, height], [144, 432, 13]);
        assert.ok(width > 0 && left + width <= 601, `the credits line fits: ${width}`);
        assert.deepEqual(boxes.overflowing, [], 'texts that do not fit');
        // The whole client is seen without scrolling in a viewport of its size.
        assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth,
                                                    document.documentElement.scrollHeight]), [601, 445]);
    });
}

test('the banner is drawn pixel for pixel in black and white on a high-DPI screen; screenshots', async (t) => {
    const page = await drill.open(t, { width: 601, height: 445, deviceScaleFactor: 2 });
    const folder = process.env.VELORIM_WEB_SCREENSHOTS ?? mkdtempSync(join(tmpdir(), 'velorim-web-shots-'));
    t.after(() => {
        if (!process.env.VELORIM_WEB_SCREENSHOTS)
            rmSync(folder, { recursive: true, force: true });
    });
    const banner = join(folder, 'banner-2x.png');
    await (await page.$('#Image1')).screenshot({ path: banner });
    const size = execFileSync('identify', ['-format', '%w %h', banner]).toString();
    assert.equal(size, '1058 98');
    // Scaled without smoothing, the picture keeps its two colours.
    const colours = execFileSync('convert', [banner, '-unique-colors', '-depth', '8', 'txt:-']).toString()
        .split('\n').filter((line) => /^\d/.test(line)).map((line) => /#[0-9A-F]{6}/.exec(line)[0]);
    assert.deepEqual(colours.sort(), ['#000000', '#FFFFFF']);

    await page.screenshot({ path: join(folder, 'web-screenshot-2x.png') });
    const normal = await drill.open(t, { width: 601, height: 445 });
    await normal.click('#Edit12');
    await normal.keyboard.type('9');
    await normal.screenshot({ path: join(folder, 'web-screenshot.png') });
});
