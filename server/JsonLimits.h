#pragma once
// Bounds on what a request body may hold. Every body is checked against them before it is parsed,
// so an oversized or deeply nested body costs the server no more than one linear scan.
#include <cstddef>

namespace delvyn::backend {

struct JsonLimits {
    size_t maxBodyBytes = 256 * 1024;
    int maxDepth = 16;
    // Raw (still escaped) length of any one string, keys included.
    size_t maxStringBytes = 32 * 1024;
};

}  // namespace delvyn::backend
