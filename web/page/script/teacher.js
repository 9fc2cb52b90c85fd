// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's module (web/TeacherExports.cpp), which draws a set and works
// out its worksheet. The page fetches it as a teacher first opens the set
// maker or a worksheet, so that a learner's page fetches and compiles none
// of it; the service worker keeps it from then on.
const teacherMemory = new ModuleMemory();
let teacherModule = null;

// The teacher's exports, once fetched and made, the same at every call; a
// promise that fails where the module cannot be fetched, which the next call
// tries again.
function teacher() {
    if (teacherModule !== null) return teacherModule;
    teacherModule = (async () => {
        const response = await fetch(document.getElementById('SetMaker').dataset.module);
        if (!response.ok) throw new Error(`the teacher's module was not fetched (${response.status})`);
        const page = { ...pageImports(teacherMemory), ...linkImports(teacherMemory) };
        const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), moduleImports(page));
        return started(instance, teacherMemory);
    })();
    teacherModule.catch(() => (teacherModule = null));
    return teacherModule;
}

// What a teacher is told where the module cannot be fetched, in the page's language.
const teacherModuleMissing = () => document.getElementById('SetMaker').dataset.missing;
