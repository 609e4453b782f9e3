// delvyn-content: tools for the campaign content document. See ContentCheckCommand.
#include <iostream>
#include <string>
#include <vector>

#include "content/ContentCheckCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return delvyn::ContentCheckCommand::Run(args, std::cout, std::cerr);
}
