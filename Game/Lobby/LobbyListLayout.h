#pragma once

namespace engine {
class SceneObject;
}

namespace Quorin {

// The lobby's lists grow their content as rows are made: the content object takes the height its
// layout group needs and the scroll view around it shows the top.
class LobbyListLayout {
public:
    static void fitContent(engine::SceneObject& content);
};

}  // namespace Quorin
