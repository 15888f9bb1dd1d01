/*
 * Draws a Dear ImGui overlay through SDL's renderer. Consume feeds events to ImGui and tells which
 * ones to withhold; Draw then runs one ImGui frame and passes its triangles to Render. The option
 * page works through DebugOptions and the log page reads the shared Log. The display is held by
 * reference and must outlive the console.
 */
#include "platform/console/DebugConsole.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/console/DebugOptions.h"
#include "platform/core/Shared.h"
#include "platform/render/Display.h"

namespace vq {
namespace {

void DrawOptions() {
    DebugOptions& options = Shared<DebugOptions>();
    std::string category;
    // All answers a copy, so a pressed button may add or replace options while this loop runs.
    for (DebugOptions::Option& option : options.All()) {
        // A heading appears when the category differs from the previous option's. This relies on
        // All keeping a category together.
        if (std::exchange(category, option.category) != option.category) ImGui::TextDisabled("%s", category.c_str());
        if (option.pressed && ImGui::Button(option.name.c_str())) options.Press(option.name);
        if (option.changed && ImGui::InputInt(option.name.c_str(), &option.number)) {
            // The field edited only the copy; this stores the number and calls the handler.
            options.SetNumber(option.name, option.number);
        }
    }
}

void DrawLog() {
    // Indexed by LogLevel, so the colours must follow the order of its enumerators.
    constexpr ImU32 kLevelColors[] = {IM_COL32(150, 150, 170, 255), IM_COL32_WHITE, IM_COL32(255, 200, 80, 255),
                                      IM_COL32(255, 90, 90, 255)};
    ImGui::Checkbox("Debug lines", &Shared<Log>().verbose);
    ImGui::BeginChild("lines");
    for (const Log::Line& line : Shared<Log>().recent) {
        ImGui::PushStyleColor(ImGuiCol_Text, kLevelColors[static_cast<int>(line.level)]);
        // The text goes in as an argument, so that a percent sign in it is not read as a format.
        ImGui::TextWrapped("%s", line.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only while the view is at the bottom, so scrolling up to read is not
    // undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void DrawPage(const char* title, void (*draw)()) {
    // ImGui wants EndTabItem only after a BeginTabItem that answered true.
    if (!ImGui::BeginTabItem(title)) return;
    draw();
    ImGui::EndTabItem();
}

void DrawPages(const FrameStats& stats) {
    ImGui::Text("%.0f fps, %d draw calls, overdraw %.1f", ImGui::GetIO().Framerate, stats.drawCalls, stats.overdraw);
    if (!ImGui::BeginTabBar("pages")) return;
    DrawPage("Options", DrawOptions);
    DrawPage("Log", DrawLog);
    ImGui::EndTabBar();
}

SDL_Texture* MakeFontTexture(SDL_Renderer* renderer) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes, 4 for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, pixels, 4 * width);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void Render(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& command) {
    constexpr int kStride = sizeof(ImDrawVert);
    const ImVec4& box = command.ClipRect;
    // ImGui gives two corners and SDL wants a size: (10, 20, 110, 70) becomes 100 by 50 at (10,
    // 20).
    const SDL_Rect clip{ToInt(box.x), ToInt(box.y), ToInt(box.z - box.x), ToInt(box.w - box.y)};
    const ImDrawVert* first = list.VtxBuffer.Data;
    SDL_RenderSetClipRect(renderer, &clip);
    // Position, colour and texture coordinates lie interleaved in one vertex array, so all three
    // share the stride of a whole vertex.
    SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(command.GetTexID()), &first->pos.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first->col), kStride, &first->uv.x, kStride,
                          list.VtxBuffer.Size, list.IdxBuffer.Data + command.IdxOffset,
                          static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
}

/// Debian's Dear ImGui is built without the back end for SDL's renderer.
void Render(SDL_Renderer* renderer, const ImDrawData& frame) {
    // ImGui lays out in window units; the scale turns them into pixels where the two differ.
    SDL_RenderSetScale(renderer, frame.FramebufferScale.x, frame.FramebufferScale.y);
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) Render(renderer, *list, command);
    }
    // The clip and scale belong to the renderer and would otherwise affect whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

}  // namespace

DebugConsole::DebugConsole(Display& display) : display(display) {
    // The context comes first, since the back end and the font atlas live in it.
    ImGui::CreateContext();
    // Null keeps ImGui from saving window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForSDLRenderer(display.Window());
    ImGui::GetIO().Fonts->SetTexID(MakeFontTexture(display.Renderer()));
}

DebugConsole::~DebugConsole() {
    // The texture's handle is read from the context, so this must precede DestroyContext.
    SDL_DestroyTexture(static_cast<SDL_Texture*>(ImGui::GetIO().Fonts->TexID));
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugConsole::Consume(const SDL_Event& event) {
    // Key repeats are skipped, or holding F1 would make the console flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) shown = !shown;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Releases always reach the game, or a key or finger could stay down for good.
    return (event.type == SDL_MOUSEBUTTONDOWN && ImGui::GetIO().WantCaptureMouse) ||
           (event.type == SDL_KEYDOWN && ImGui::GetIO().WantTextInput);
}

void DebugConsole::Draw() {
    // The frame runs even while hidden, because ImGui::Render needs one that was begun.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (shown) {
        ImGui::SetNextWindowSize({420, 320}, ImGuiCond_Once);
        if (ImGui::Begin("Debug console (F1)", &shown)) DrawPages(display.Stats());
        // End is due even when Begin answers false, as it does for a collapsed window.
        ImGui::End();
    }
    ImGui::Render();
    Render(display.Renderer(), *ImGui::GetDrawData());
}

}  // namespace vq
