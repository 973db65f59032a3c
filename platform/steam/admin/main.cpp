// main.cpp: brix-steam, the admin program of the local Steam client.
#include "platform/os/ProgramArguments.h"
#include "platform/steam/admin/SteamAdmin.h"

#include <iostream>

int main(int argc, char** argv) {
    steamlocal::SteamAdmin admin(std::cout);
    return admin.Run(ProgramArguments::Get(argc, argv));
}
