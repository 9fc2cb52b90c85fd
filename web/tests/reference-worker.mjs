// SPDX-License-Identifier: GPL-3.0-or-later

// The reference's one process for a test file (testing/reference.py --serve),
// on a thread of its own: the tests ask it synchronously (reference.mjs),
// while this thread writes each question and reads its answer.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { workerData } from 'node:worker_threads';

const { python, script, port } = workerData;
const reference = spawn(python, ['-S', script, '--serve'], { stdio: ['pipe', 'pipe', 'pipe'] });
let errors = '';
reference.stderr.on('data', (data) => {
    errors += data;
});

// The questions in the order asked, as the reference answers them.
const waiting = [];
let ended = null;

function answer({ signal }, answered) {
    port.postMessage(answered);
    Atomics.store(signal, 0, 1);
    Atomics.notify(signal, 0);
}

const endedAnswer = () => ({ out: '', error: `the reference ended (${ended}): ${errors}`, status: -1 });

createInterface({ input: reference.stdout }).on('line', (line) => answer(waiting.shift(), JSON.parse(line)));
reference.on('error', (error) => {
    errors += error.message;
});
reference.stdin.on('error', () => {});
reference.on('close', (code, signal) => {
    ended = code ?? signal;
    for (const question of waiting.splice(0)) answer(question, endedAnswer());
});

port.on('message', (question) => {
    if (ended !== null) return answer(question, endedAnswer());
    waiting.push(question);
    reference.stdin.write(`${JSON.stringify(question.args)}\n`);
});
