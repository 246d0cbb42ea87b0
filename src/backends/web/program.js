// The page's program, carried as text in the data block before the script
// (tools/web/embed_wasm.py), turned back into its bytes by a small decoder
// of its own and compiling while the rest of the page starts. A page built
// without that block loads the program as emscripten does.
(function () {
  'use strict';
  const block = document.getElementById('program');
  // Without WebAssembly the page says so (page.js).
  if (block === null || typeof gloamProgram !== 'object' || typeof WebAssembly !== 'object') return;

  // Its memory: the single characters' bytes at 0, the pairs' at 128, the
  // text's ASCII bytes at kText, then the program's bytes.
  const kText = 384;
  function programBytes(text, program) {
    const {memory, decode} =
        new WebAssembly.Instance(new WebAssembly.Module(Uint8Array.from(program.decoder))).exports;
    const bytesAt = kText + text.length;
    const end = bytesAt + program.bytes;
    if (end > memory.buffer.byteLength) {
      memory.grow(Math.ceil((end - memory.buffer.byteLength) / 65536));
    }
    const heap = new Uint8Array(memory.buffer);
    heap.set(program.one, 0);
    heap.set(program.two, 128);
    new TextEncoder().encodeInto(text, heap.subarray(kText, bytesAt));
    decode(kText, bytesAt, end, program.firstOfTwo);
    return heap.subarray(bytesAt, end);
  }

  // compile takes its copy of the bytes at once.
  const compiled = WebAssembly.compile(programBytes(block.text, gloamProgram));
  block.remove();
  gloamProgram = null;
  Module['instantiateWasm'] = function (imports, receive) {
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      });
    }).catch(function (error) { abort(error); });
    return {};  // the exports come to receive
  };
})();
