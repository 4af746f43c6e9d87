// The calls into the maker compiled to WebAssembly: a JSON request in, a JSON
// answer out, and a file's bytes through the module's two buffers. The page
// and the search's worker both run this.
'use strict';

// Base64 to bytes: the browser's own decoder where it has one, as the studio
// starts by decoding its compiled maker.
function fromBase64(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text.replace(/\s+/g, ''));
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

const studioBridge = {
  // The maker, once started, from the code the page compiled once; the worker
  // is handed the same compiled code, so it starts without compiling it again.
  start(compiled) {
    return createStudio({
      instantiateWasm(imports, receive) {
        const instance = new WebAssembly.Instance(compiled, imports);
        receive(instance);
        return instance.exports;
      },
    }).ready;
  },
  // The answer to one request; bytes, when given, are the file it reads.
  ask(module, request, bytes = new Uint8Array(0)) {
    // Making room may grow the module's memory, which replaces its view.
    const at = module._studio_input(bytes.length);
    module.HEAPU8.set(bytes, at);
    const text = JSON.stringify(request);
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    module.stringToUTF8(text, pointer, size);
    const answer = JSON.parse(module.UTF8ToString(module._studio_call(pointer)));
    module._free(pointer);
    return answer;
  },
  // The bytes of one of the page's packed parts (gzip, then base64), by the
  // browser's own decoders; none when it is empty or was spoilt.
  async unpack(text) {
    try {
      const packed = fromBase64(text);
      if (!packed.length) return packed;
      const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Uint8Array(await new Response(unpacked).arrayBuffer());
    } catch {
      return new Uint8Array(0);
    }
  },
  // The bytes of the file the last request made.
  output(module) {
    const start = module._studio_output();
    return module.HEAPU8.slice(start, start + module._studio_output_size());
  },
};
