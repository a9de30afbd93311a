// The parts of a grouped progress bar (a fill, the group's icon, the slider and its caption),
// gathered on one object so a panel can reach them together. No behaviour of its own.
//
// Lifecycle: a scene component; whoever builds the bar binds the parts once with Bind().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hunt {

class GroupingSliderObject : public Component {
public:
    void Bind(Image* fillImage, Image* groupIcon, Slider* slider, Text* textProgress) {
        fillImage_ = fillImage;
        groupIcon_ = groupIcon;
        slider_ = slider;
        textProgress_ = textProgress;
    }

    Image* FillImage() const { return fillImage_.get(); }
    Image* GroupIcon() const { return groupIcon_.get(); }
    hunt::Slider* Slider() const { return slider_.get(); }
    Text* TextProgress() const { return textProgress_.get(); }

    const char* TypeName() const override { return "GroupingSliderObject"; }

private:
    Ref<Image> fillImage_;
    Ref<Image> groupIcon_;
    Ref<hunt::Slider> slider_;
    Ref<Text> textProgress_;
};

}  // namespace hunt
