// SPDX-License-Identifier: GPL-3.0-or-later

// The page tells a screen reader, after each event of the table that the
// window's tests read too, exactly the sentence the table gives, in the
// language of each case.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { lacks, windowState } from './harness.mjs';
import { answerBox, clickItem, countAnnouncements, paste, useDrill } from './common.mjs';

const drill = useDrill();
const table = JSON.parse(readFileSync(new URL('../../testing/outcomes.json', import.meta.url), 'utf8'));

for (const { name, language, clock_ms: clockMs, steps } of table.cases) {
    test(name, { skip: lacks('scriptFirst') }, async (t) => {
        const page = await drill.open(t, { clockMs, search: `?lang=${language}` });
        const announced = await countAnnouncements(page);
        let events = 0;
        for (const step of steps) {
            if (step.event === 'enter') await page.click(`#Edit${answerBox(step.order)}`);
            else if (step.event === 'type') await page.keyboard.type(step.text);
            else if (step.event === 'paste') await paste(page, step.text);
            else if (step.event === 'base') await clickItem(page, step.item);
            if (step.event !== 'start') ++events;
            const what = `${step.event} ${step.text ?? step.item ?? ''}`;
            assert.equal((await windowState(page)).announcement, step.says, what);
            assert.equal(await announced(), events, `each event told once, up to ${what}`);
        }
    });
}
