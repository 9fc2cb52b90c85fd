// SPDX-License-Identifier: GPL-3.0-or-later

// The drill, compiled from C++ to WebAssembly, written in here as base64 when
// the site is built. It is compiled and instantiated at once, so that the first
// exercise is written in this script's own task, before the page is first drawn.
const kModule = '@MODULE@';

// Bytes from base64, by the browser's own decoder where it has one.
function fromBase64(text) {
    return Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();
// The drill's exports and its memory, once it is made (startDrill).
let drill = null;
let memory = null;
const bytesAt = (pointer, size) => new Uint8Array(memory.buffer, pointer, size);
const textAt = (pointer, size) => decoder.decode(bytesAt(pointer, size));
// Each of the drill's events gives back its sentence, ended by a zero byte, or 0 when it says nothing.
const told = (pointer) => {
    if (pointer === 0) return null;
    const bytes = new Uint8Array(memory.buffer, pointer);
    return decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
};

// Makes the drill with what the page gives it (web/PageImports.h): `imports`,
// the view's operations and the teacher's link, and here the page's clock,
// language and catalog. Texts cross as UTF-8 in the module's memory, with
// their sizes in bytes.
function startDrill(imports) {
    const catalog = document.getElementById('Catalog');
    const catalogBytes = catalog === null ? new Uint8Array() : fromBase64(catalog.textContent);
    const page = {
        ...imports,
        now: () => performance.timeOrigin + performance.now(),
        languageSize: () => encoder.encode(document.documentElement.lang).length,
        copyLanguage: (pointer, capacity) =>
            encoder.encodeInto(document.documentElement.lang, bytesAt(pointer, capacity)),
        // The drill's sentences in the page's language, as msgfmt compiled them.
        catalogSize: () => catalogBytes.length,
        copyCatalog: (pointer, capacity) => bytesAt(pointer, capacity).set(catalogBytes),
    };
    // Of a runtime the module asks for no more than its C library's exit, which the drill never calls.
    const runtime = {
        proc_exit: (code) => {
            throw new Error(`the drill ended (${code})`);
        },
    };
    const { exports } = new WebAssembly.Instance(new WebAssembly.Module(fromBase64(kModule)), {
        page,
        wasi_snapshot_preview1: runtime,
    });
    memory = exports.memory;
    drill = exports;
    drill._initialize();
}
