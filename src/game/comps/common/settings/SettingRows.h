#pragma once

#include "engine/display/Container.h"
#include "engine/ui/Button.h"
#include "game/Namespace.h"

namespace zentavio {

/// A row with two radio buttons.
class RadioRow : public Container {
protected:
    RadioRow(const std::string& label, std::unique_ptr<ToggleButton> first,
             std::unique_ptr<ToggleButton> second, bool isSecondSelected);

    virtual void choose(bool isSecond) = 0;

private:
    ToggleGroup group;
};

/// A row whose check box, or whose frame, mutes something.
class MuteRow : public Container {
protected:
    MuteRow(const std::string& label, bool& isMuted);
};

// Each row writes its setting into the live record, and applies it at once.
class LanguageSelect : public RadioRow {
public:
    LanguageSelect();

private:
    void choose(bool isKorean) override;

    std::string firstLanguage;
};

struct BGMSetter : MuteRow {
    BGMSetter();
};

struct SFXSetter : MuteRow {
    SFXSetter();
};

class ScreenModeSelect : public RadioRow {
public:
    ScreenModeSelect();

private:
    void choose(bool isDirect) override;
};

} // namespace zentavio
