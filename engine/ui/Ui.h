#pragma once

// The user-interface module in one include: the canvas and its nodes, the elements, rich text.

#include "engine/ui/RichText.h"
#include "engine/ui/RichTextRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiHoldButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
