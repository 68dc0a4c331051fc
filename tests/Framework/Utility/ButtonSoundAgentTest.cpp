/*
 * Checks that a button's sound agent plays the manager's click clip, with successive plays on
 * successive effect sources, and stays silent once the manager is destroyed.
 */
#include "Framework/Utility/ButtonSoundAgent.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/AudioFixture.h"

namespace Quorin {
namespace {

using engine::AudioLog;
using engine::SceneObject;

class ButtonSoundAgentTest : public test::AudioTest {};

TEST_F(ButtonSoundAgentTest, PlaysTheManagersClickWhenThereIsOne) {
    manager->buttonClick = b;
    auto o = SceneObject::create("button");
    auto* agent = o->addComponent<ButtonSoundAgent>();
    agent->play();
    agent->play();
    EXPECT_EQ(playedSources(), (std::vector<std::string>{"fx0", "fx1"}));
    EXPECT_EQ(playedClips(), (std::vector<std::string>{"b", "b"}));

    SceneObject::destroy(managerObject.get());
    step();
    agent->play();
    // Still the two entries from before, so the third play logged nothing.
    EXPECT_EQ(AudioLog::entries().size(), 2u);
}

}  // namespace
}  // namespace Quorin
