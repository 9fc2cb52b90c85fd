// SPDX-License-Identifier: GPL-3.0-or-later

// The expected texts of the guidance panel, worked out here from the operands
// that the page shows, independently of the compiled logic.
export const instruction = [
    ['Odčítaj číslice rádu jednotiek', 'a napíš poslednú cifru výsledku.'],
    ['Odčítaj číslice 1. rádu', 'a napíš zodpovedajúcu cifru výsledku.'],
    ['Odčítaj číslice 2. rádu', 'a napíš zodpovedajúcu cifru výsledku.'],
    ['Odčítaj číslice 3. rádu', 'a napíš zodpovedajúcu cifru výsledku.'],
];

export const rangeHint = (base) => `Výsledkom je číslica od 0 do ${base - 1}.`;
export const borrowInLine = (borrow) => `Z nižšieho rádu sa prenáša ${borrow}.`;

// Digits of a row of four boxes, units first; a blank box is a leading zero.
const digitsOf = (state, firstBox) =>
    [3, 2, 1, 0].map((i) => Number(state.boxes[firstBox + i].text || '0'));

// The exercise on the page with its column subtraction, all by order (units first).
export function exerciseOf(state) {
    const base = state.itemIndex + 2;
    const a = digitsOf(state, 1);
    const b = digitsOf(state, 5);
    const d = [];
    const borrow = [];
    let incoming = 0;
    for (let order = 0; order < 4; ++order) {
        const top = a[order] - b[order] - incoming;
        borrow[order] = top < 0 ? 1 : 0;
        d[order] = top + borrow[order] * base;
        incoming = borrow[order];
    }
    return { base, a, b, d, borrow };
}

export function workedStep({ base, a, b, d, borrow }, order) {
    const borrowed = borrow[order] === 1 ? `${base}+` : '';
    const incoming = order === 0 ? '' : `-${borrow[order - 1]}`;
    return `V ${base}-ovej sústave ${borrowed}${a[order]}-${b[order]}${incoming}=${d[order]}.`;
}

// A decimal digit that is not the right one: one outside the base where there is one.
export const wrongDigit = ({ base, d }, order) => String(base < 10 ? 9 : (d[order] + 1) % 10);

export const valueOf = (digits, base) => digits.reduceRight((value, digit) => value * base + digit, 0);
