#pragma once

namespace Quorin {

// The template of the offer that opens when a dungeon is entered without its ticket: per dungeon
// kind the tickets held and the two ways to get one (a rewarded ad, diamonds), each limited by its
// own period counter, and a close button.
class GetDungeonTicketTemplate {
public:
    static void registerTemplate();
};

}  // namespace Quorin
