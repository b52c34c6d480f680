#include <cstdio>

// Placeholder until the engine's host exists.
int main() {
  std::puts("Panzer");
  return 0;
}
