// A library with a small thread-local block, loaded at run time by tls_block_probe.
extern "C" long* ThreadLocalBlock() {
  static thread_local long block[2] = {1, 2};
  return block;
}
