/*
 * Picks between two configured store ids; while no paid package id is configured, the ordinary id
 * is used whatever the application's identifier.
 */
#include "core/AppInfo.h"

#include "core/DeploymentConfig.h"
#include "engine/Application.h"

std::string AppInfo::GetAppleID() {
    const DeploymentConfig& config = DeploymentConfig::Get();
    const bool paid = !config.paidEditionPackageId.empty() &&
                      engine::Application::identifier() == config.paidEditionPackageId;
    return paid ? config.paidEditionAppStoreId : config.appStoreId;
}
