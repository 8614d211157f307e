// vantrel_catalogue: writes the reference page of the catalogue to the file that it is given.
#include <cstdio>

#include "platform/runtime/fio.h"
#include "platform/runtime/msg_error.h"
#include "shell/catalogue_page.h"
#include "shell/shell_commands.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: vantrel_catalogue FILE\n", stderr);
        return EXIT_FAILED;
    }
    try {
        FIO_ATOMIC_FILE file(argv[1]);
        file.write(write_catalogue_page(CATALOG::get()));
        file.commit();
    } catch (const MSG_USER_ERROR& error) {
        print_error(std::string("Error: ") + error.what());
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}
