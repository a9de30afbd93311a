#include <cstdio>
int main() { std::puts("hunt"); return 0; }
