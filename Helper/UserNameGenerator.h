#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quorin {

// Names for made-up player profiles.
class UserNameGenerator {
public:
    static constexpr std::array<std::string_view, 38> kNames = {
        "Arlenko",   "Briswood",  "Caddrel",  "Dunmoriel", "Eskavar",  "Fenlowe",  "Garrith",   "Hollice",
        "Ivrand",    "Jorvessa",  "Kettlyn",  "Lorcaster", "Mirabeth", "Nolvaine", "Orrin77",   "Pellamy",
        "Quillon",   "Rasbeck",   "Sorelle",  "Tamberly",  "Ulvaric",  "Vessany",  "Wrenfield", "Xandrel",
        "Yarrowen",  "Zeffrin",   "Ambrook",  "Belvane",   "Corrisan", "Delphor",  "Emberlyn",  "Farrowick",
        "Glimmerby", "Haldenor",  "Iskelda",  "Junoveth",  "Kestrian", "Lunamere",
    };

    // One of kNames, each equally likely (an int draw); then, when a float draw in [0, 1] is
    // below 0.5, in lower case.
    static std::string getRandomUserName();
    // The registry's default avatar (a sprite's resource name); empty without a registry.
    static std::string getDefaultAvatarSprite();
};

}  // namespace Quorin
