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

// Texts and bytes in the memory of a module compiled from C++, once it is
// made. Texts cross as UTF-8, with their sizes in bytes; a text that a module
// gives back is ended by a zero byte, and 0 stands for none.
class ModuleMemory {
    memory = null;
    bytesAt(pointer, size) {
        return new Uint8Array(this.memory.buffer, pointer, size);
    }
    textAt(pointer, size) {
        return decoder.decode(this.bytesAt(pointer, size));
    }
    told(pointer) {
        if (pointer === 0) return null;
        const bytes = new Uint8Array(this.memory.buffer, pointer);
        return decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
    }
}

// The page's catalog for its language, as msgfmt compiled it, read from the
// page once; none on the Slovak page.
let catalogBytes = null;
function pageCatalog() {
    if (catalogBytes === null) {
        const catalog = document.getElementById('Catalog');
        catalogBytes = catalog === null ? new Uint8Array() : fromBase64(catalog.textContent);
    }
    return catalogBytes;
}

// What the page gives each of its modules (web/PageImports.h), with texts in
// `memory`: the page's clock, language and catalog.
function pageImports(memory) {
    return {
        now: () => performance.timeOrigin + performance.now(),
        languageSize: () => encoder.encode(document.documentElement.lang).length,
        copyLanguage: (pointer, capacity) =>
            encoder.encodeInto(document.documentElement.lang, memory.bytesAt(pointer, capacity)),
        catalogSize: () => pageCatalog().length,
        copyCatalog: (pointer, capacity) => memory.bytesAt(pointer, capacity).set(pageCatalog()),
    };
}

// A module made from `instance`, started, with its memory in `memory`.
function started(instance, memory) {
    memory.memory = instance.exports.memory;
    instance.exports._initialize();
    return instance.exports;
}

// The imports of a module, `page` among them. Of a runtime the module asks
// for no more than its C library's exit, which it never calls.
const moduleImports = (page) => ({
    page,
    wasi_snapshot_preview1: {
        proc_exit: (code) => {
            throw new Error(`the drill ended (${code})`);
        },
    },
});

// The drill's exports and its memory, once it is made (startDrill).
let drill = null;
const drillMemory = new ModuleMemory();
const bytesAt = (pointer, size) => drillMemory.bytesAt(pointer, size);
const textAt = (pointer, size) => drillMemory.textAt(pointer, size);
const told = (pointer) => drillMemory.told(pointer);

// Makes the drill with what the page gives it: `imports`, the view's
// operations and the teacher's link, beside the page's own.
function startDrill(imports) {
    const page = { ...pageImports(drillMemory), ...imports };
    const instance = new WebAssembly.Instance(new WebAssembly.Module(fromBase64(kModule)), moduleImports(page));
    drill = started(instance, drillMemory);
}
