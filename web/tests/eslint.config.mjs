// SPDX-License-Identifier: GPL-3.0-or-later

// ESLint's rules for the page's script and the web tests, which Prettier lays
// out (web/.prettierrc.json). scripts/check-javascript.sh runs both from web/,
// the folder that the paths here start from.
//
// Each part of the page's script (web/page/script/, joined in the order of
// its parts.txt) is checked on its own, knowing the names that the parts
// above it declare and no others: a name used before the part that declares
// it is an undefined name, and a name declared again is a redeclaration.
import js from '@eslint/js';
import globals from 'globals';
import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const scriptFolder = fileURLToPath(new URL('../page/script/', import.meta.url));
const parts = readFileSync(`${scriptFolder}parts.txt`, 'utf8')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '' && !line.startsWith('#'));
const unlisted = readdirSync(scriptFolder).filter((file) => file.endsWith('.js') && !parts.includes(file));
if (unlisted.length > 0) throw new Error(`web/page/script/parts.txt does not list ${unlisted.join(', ')}`);

// The names a part declares at its top level, where a line starts with the declaration.
function declaredIn(part) {
    const declaration = /^(?:const|let|var|function\*?|async function|class)\s+(\[[^\]]*\]|\{[^}]*\}|[\w$]+)/gm;
    return [...readFileSync(`${scriptFolder}${part}`, 'utf8').matchAll(declaration)].flatMap(([, declared]) =>
        declared
            .replace(/[[\]{}]/g, '')
            .split(',')
            .map((name) => name.trim())
            .filter(Boolean),
    );
}

const rules = {
    eqeqeq: 'error',
    'no-var': 'error',
    'prefer-const': 'error',
    'no-unused-vars': ['error', { caughtErrors: 'none' }],
};

export default [
    { ignores: ['tests/node_modules/'] },
    js.configs.recommended,
    { rules },
    // The web tests and what they share, run by Node; what they hand to page.evaluate runs in the browser.
    // A test file's helpers may come after the tests that call them, and a
    // function handed to the browser names its arguments as the test does.
    {
        files: ['tests/**/*.mjs'],
        languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
        rules: { 'no-use-before-define': ['error', { functions: false, classes: false }] },
    },
    // The page's script, part by part.
    ...parts.map((part, index) => ({
        files: [`page/script/${part}`],
        languageOptions: {
            sourceType: 'script',
            globals: {
                ...globals.browser,
                ...Object.fromEntries(
                    parts
                        .slice(0, index)
                        .flatMap(declaredIn)
                        .map((name) => [name, 'readonly']),
                ),
            },
        },
        rules: {
            'no-redeclare': ['error', { builtinGlobals: true }],
            // Where the browser's own globals are names of the page's, such as an event's `event`.
            'no-shadow': ['error', { builtinGlobals: true, allow: ['event', 'name', 'top'] }],
            'no-use-before-define': 'error',
            // A part's names are for the parts below it.
            'no-unused-vars': ['error', { vars: 'local', caughtErrors: 'none' }],
        },
    })),
];
