#pragma once

#include "settings/settings_rows.h"

// The "언어" tab: one row per language, each in its own name; a choice applies at once.
class LanguagePage final : public SettingsPage
{
public:
    explicit LanguagePage(QWidget *parent = nullptr);
};
