// The battle's side of the hero's combat used at the start of play: the reload that fills the
// magazine and the servant's attack cycle. Firing, the reload missions and the servants'
// attacks come with the hero's combat.
#include "battle/GameScene.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace gravenook {

void GameScene::valtrix_Reload() {
    gn::audio().playEffect("CE02.wav");
    gi_ammo = static_cast<int>(gf_magazine);
    gb_reload = false;
    if (gp_reloadAni) gp_reloadAni->setVisible(false);
    if (gp_ammoLow) gp_ammoLow->setVisible(false);
    if (gp_ammoNumberRed) gp_ammoNumberRed->setVisible(false);
    if (gp_ammoNumber) {
        gp_ammoNumber->setVisible(true);
        gp_ammoNumber->setString(std::to_string(gi_ammo));
    }
}

void GameScene::UnitAttack(float /*dt*/) {
    // One attack cycle of the equipped servant; built with the servants.
}

}  // namespace gravenook
