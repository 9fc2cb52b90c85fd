// SPDX-License-Identifier: GPL-3.0-or-later

// A PDF that the browser printed, read back as a person reads the paper:
// pdftotext from poppler-utils gives each page's size and every word on it
// with its box, in points from the page's top left corner, in the order in
// which the page draws them.
import { spawnSync } from 'node:child_process';

const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&apos;': "'", '&#39;': "'" };
const unescaped = (text) => text.replace(/&(amp|lt|gt|quot|apos|#39);/g, (entity) => entities[entity]);

export function pdfPages(pdf) {
    const run = spawnSync('pdftotext', ['-bbox', '-', '-'], { input: pdf, encoding: 'utf8', maxBuffer: 1 << 26 });
    if (run.status !== 0) throw new Error(`pdftotext cannot read the PDF: ${run.stderr || run.error}`);
    return [...run.stdout.matchAll(/<page width="([\d.]+)" height="([\d.]+)">([\s\S]*?)<\/page>/g)].map((page) => ({
        width: Number(page[1]),
        height: Number(page[2]),
        words: [
            ...page[3].matchAll(
                /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g,
            ),
        ].map(([, xMin, yMin, xMax, yMax, text]) => ({
            xMin: Number(xMin),
            yMin: Number(yMin),
            xMax: Number(xMax),
            yMax: Number(yMax),
            text: unescaped(text),
        })),
    }));
}

// A page's words as one line of text, one blank between two words.
export const pageText = (page) => page.words.map((word) => word.text).join(' ');

// Millimetres in the PDF's points.
export const points = (mm) => (mm * 72) / 25.4;
