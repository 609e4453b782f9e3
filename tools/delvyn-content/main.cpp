// delvyn-content: tools for the campaign content document and the endless dungeon's file. See
// ContentCheckCommand and EndlessCheckCommand.
#include <iostream>
#include <string>
#include <vector>

#include "content/ContentCheckCommand.h"
#include "endless/EndlessCheckCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == delvyn::EndlessCheckCommand::NAME) {
        return delvyn::EndlessCheckCommand::Run(args, std::cout, std::cerr);
    }
    const int result = delvyn::ContentCheckCommand::Run(args, std::cout, std::cerr);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::cout << delvyn::EndlessCheckCommand::Usage()
                  << "\n  check-endless FILE   validate the endless dungeon's file against the campaign document\n";
    }
    return result;
}
