// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse's accessibility, best-practices and SEO scores of the page, with
// its phone settings and with its desktop ones: each must be 100.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { launchBrowser, startServer } from './harness.mjs';

const kCategories = ['accessibility', 'best-practices', 'seo'];

let server;
let chromium;
before(async () => {
    server = await startServer();
    // Chromium is driven here, so Lighthouse starts no browser and makes no
    // profile of its own; the page may reach nothing but the local server.
    chromium = await launchBrowser(['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
});
after(async () => {
    await chromium?.close();
    await server?.stop();
});

// What an audit found, on one line per item, from the kinds of details
// Lighthouse gives: elements, sources, messages.
function itemText(item) {
    const parts = [];
    for (const value of Object.values(item)) {
        if (value?.type === 'node')
            parts.push(`${value.selector ?? ''} ${value.snippet ?? ''} ${value.explanation ?? ''}`.trim());
        else if (value?.type === 'source-location')
            parts.push(`${value.url} line ${value.line + 1} column ${value.column + 1}`);
        else if (['code', 'url', 'text'].includes(value?.type)) parts.push(String(value.value));
        else if (typeof value === 'string' || typeof value === 'number') parts.push(String(value));
    }
    return parts.join(' | ').replace(/\s*\n\s*/g, ' ');
}

function failingAudits(lhr, category) {
    return category.auditRefs
        .map((ref) => ({ ref, audit: lhr.audits[ref.id] }))
        .filter(({ audit }) => audit.score !== null && audit.score < 1)
        .map(({ ref, audit }) => {
            const items = audit.details?.items ?? [];
            const lines = [`  ${audit.id} (weight ${ref.weight}, score ${audit.score}): ${audit.title}`];
            if (audit.explanation) lines.push(`    ${audit.explanation}`);
            if (audit.displayValue) lines.push(`    ${audit.displayValue}`);
            for (const item of items) {
                lines.push(`    - ${itemText(item)}`);
                for (const sub of item.subItems?.items ?? []) lines.push(`      · ${itemText(sub)}`);
            }
            return lines.join('\n');
        });
}

const presets = [
    ['the phone settings', undefined],
    ['the desktop settings', desktopConfig],
];

for (const [presetName, config] of presets) {
    test(`Lighthouse with ${presetName}: accessibility, best practices and SEO at 100`, async () => {
        const page = await chromium.browser.newPage();
        try {
            const result = await lighthouse(
                server.url,
                { onlyCategories: kCategories, logLevel: 'error' },
                config,
                page,
            );
            const { lhr } = result;
            assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
            assert.equal(lhr.finalDisplayedUrl, server.url);
            assert.deepEqual(lhr.runWarnings, [], 'Lighthouse warned of its run');
            const scores = Object.fromEntries(kCategories.map((id) => [id, lhr.categories[id].score]));
            const faults = kCategories
                .filter((id) => scores[id] !== 1)
                .map(
                    (id) =>
                        `${id} ${Math.round(scores[id] * 100)}:\n${failingAudits(lhr, lhr.categories[id]).join('\n')}`,
                );
            assert.deepEqual(
                scores,
                Object.fromEntries(kCategories.map((id) => [id, 1])),
                `with ${presetName}:\n${faults.join('\n')}`,
            );
        } finally {
            await page.close();
        }
    });
}
