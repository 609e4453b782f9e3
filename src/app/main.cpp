#include <cstdio>

int main(int, char**) {
    std::puts("Delvyn");
    return 0;
}
