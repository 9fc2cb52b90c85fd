// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window fits, every control at the window's place and size, in
// proportion to the reader's font size and, on large screens, to the screen;
// and a sharp banner heading on a high-DPI screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { lacks } from './harness.mjs';
import { pageFacts, useDrill } from './common.mjs';

const drill = useDrill();

// The window's places, from its layout table, which the page must follow in CSS pixels.
const facts = pageFacts();
const layout = facts.places;
const expected = {};
for (const id of ['Form1', 'Image1', 'RadioGroup1', 'Label1', 'Label2', 'Memo1']) expected[id] = layout[id];
for (let box = 1; box <= 12; ++box) expected[`Edit${box}`] = layout[`Edit${box}`];

// Bounding boxes from the client's top-left corner, in pixels of the window:
// CSS pixels divided by the page's scale.
const boundingBoxes = (page, scale) =>
    page.evaluate((scale) => {
        const client = document.getElementById('Form1').getBoundingClientRect();
        const inWindowPixels = (value) => Math.round(value / scale);
        const box = (element) => {
            const r = element.getBoundingClientRect();
            return [r.left - client.left, r.top - client.top, r.width, r.height].map(inWindowPixels);
        };
        const boxes = {};
        for (const element of document.querySelectorAll('#Form1, #Form1 > [id]')) boxes[element.id] = box(element);
        boxes.items = [...document.querySelectorAll('#RadioGroup1 label')].map(box);
        boxes.overflowing = [...document.querySelectorAll('#RadioGroup1 label, #RadioGroup1 legend, #Label3')]
            .filter((element) => element.scrollWidth > element.clientWidth)
            .map((element) => element.textContent);
        return boxes;
    }, scale);

// At the browser's default font size, the window's 11-pixel texts at 12 CSS pixels.
const defaultScale = facts.windowScale;

for (const deviceScaleFactor of [1, 2]) {
    test(
        `where it fits, every control at the window's place and size, at scale factor ${deviceScaleFactor}`,
        { skip: deviceScaleFactor !== 1 && lacks('pixelRatio') },
        async (t) => {
            const page = await drill.open(t, { width: 1000, height: 800, deviceScaleFactor });
            const boxes = await boundingBoxes(page, defaultScale);
            for (const [id, geometry] of Object.entries(expected)) assert.deepEqual(boxes[id], geometry, id);
            assert.equal(boxes.items.length, 9);
            boxes.items.forEach((item, index) =>
                assert.deepEqual(item, layout[`RadioGroup1Item${index}`], `item ${index}`),
            );
            const [left, top, width, height] = boxes.Label3;
            // One line of the window font, as wide as its text.
            assert.deepEqual([left, top, height], [...layout.Label3.slice(0, 2), 13]);
            assert.ok(width > 0 && left + width <= layout.Form1[2], `the credits line fits: ${width}`);
            assert.deepEqual(boxes.overflowing, [], 'texts that do not fit');
            // Centred, and seen whole without scrolling.
            const client = await page.$eval('#Form1', (form) => form.getBoundingClientRect().toJSON());
            assert.ok(Math.abs(client.left - (1000 - client.width) / 2) <= 1, `centred: ${client.left}`);
            assert.deepEqual(
                await page.evaluate(() => [
                    document.documentElement.scrollWidth,
                    document.documentElement.scrollHeight,
                ]),
                [1000, 800],
            );
        },
    );
}

// On a large screen or a projector the window's arrangement grows as a whole,
// and it follows the reader's font size.
for (const { width, height, fontSize, scale } of [
    { width: 1920, height: 1080, fontSize: 16, scale: ((1080 * 1.6) / 1280) * defaultScale },
    { width: 3840, height: 2160, fontSize: 16, scale: 1.75 * defaultScale },
    { width: 1280, height: 800, fontSize: 20, scale: (20 / 16) * defaultScale },
]) {
    test(
        `at ${width} x ${height} with ${fontSize} px text, the window's places ${scale.toFixed(3)} times`,
        { skip: fontSize !== 16 && lacks('fontSize') },
        async (t) => {
            const page = await drill.open(t, { width, height, fontSize });
            const boxes = await boundingBoxes(page, scale);
            for (const id of ['Form1', 'Edit12', 'Memo1', 'RadioGroup1']) assert.deepEqual(boxes[id], expected[id], id);
        },
    );
}

test(
    "the banner is the page's heading, black serif lettering on white, sharp on a high-DPI screen; screenshots",
    { skip: lacks('pixelRatio', 'devtools') },
    async (t) => {
        const page = await drill.open(t, { width: 1000, height: 800, deviceScaleFactor: 2 });
        const folder = process.env.VELORIM_WEB_SCREENSHOTS ?? mkdtempSync(join(tmpdir(), 'velorim-web-shots-'));
        mkdirSync(folder, { recursive: true });
        t.after(() => {
            if (!process.env.VELORIM_WEB_SCREENSHOTS) rmSync(folder, { recursive: true, force: true });
        });
        const look = await page.$eval('#Image1', (banner) => {
            const style = getComputedStyle(banner);
            return {
                tag: banner.tagName,
                color: style.color,
                background: style.backgroundColor,
                serif: /serif/.test(style.fontFamily) && !/sans-serif$/.test(style.fontFamily),
                fits: banner.scrollWidth <= banner.clientWidth,
            };
        });
        assert.deepEqual(look, {
            tag: 'H1',
            color: 'rgb(0, 0, 0)',
            background: 'rgb(255, 255, 255)',
            serif: true,
            fits: true,
        });
        const banner = join(folder, 'banner-2x.png');
        await (await page.$('#Image1')).screenshot({ path: banner });
        const size = execFileSync('identify', ['-format', '%w %h', banner]).toString().split(' ').map(Number);
        const expectedSize = layout.Image1.slice(2).map((length) => length * defaultScale * 2);
        assert.ok(
            size.every((length, i) => Math.abs(length - expectedSize[i]) <= 1),
            `${size} against ${expectedSize}`,
        );
        // Drawn at the screen's own resolution: the lettering reaches full black.
        const darkest = execFileSync('convert', [
            banner,
            '-colorspace',
            'gray',
            '-format',
            '%[min]',
            'info:',
        ]).toString();
        assert.equal(Number(darkest), 0);

        await page.screenshot({ path: join(folder, 'web-screenshot-2x.png') });

        // In forced colours the banner and the rule take the reader's colours, here light on dark.
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setEmulatedMedia', {
            features: [
                { name: 'forced-colors', value: 'active' },
                { name: 'prefers-color-scheme', value: 'dark' },
            ],
        });
        const forced = await page.evaluate(() => {
            const probe = document.createElement('div');
            probe.style.color = 'CanvasText';
            probe.style.backgroundColor = 'Canvas';
            document.body.append(probe);
            const system = [getComputedStyle(probe).color, getComputedStyle(probe).backgroundColor];
            probe.remove();
            const banner = getComputedStyle(document.getElementById('Image1'));
            const rule = getComputedStyle(document.getElementById('Label2'));
            return { system, banner: [banner.color, banner.backgroundColor], rule: rule.borderBottomColor };
        });
        assert.notEqual(forced.system[1], 'rgb(255, 255, 255)', "the reader's colours are dark");
        assert.deepEqual(forced.banner, forced.system);
        assert.equal(forced.rule, forced.system[0]);

        const normal = await drill.open(t, { width: 1000, height: 800 });
        await normal.click('#Edit12');
        await normal.keyboard.type('9');
        await normal.screenshot({ path: join(folder, 'web-screenshot.png') });
    },
);
