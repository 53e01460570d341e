// The shop texts in three languages, one row per key of ShopText, in key order.
#pragma once

#include <array>

#include "client/src/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the shop texts as compile-time views of string literals, found by position alone, so a new
// row must go in at the same place as its key. Adjacent literals join into one text, as in row 7;
// a comma lost between two languages would merge them and leave the last slot empty without an
// error. Some rows depend on others: 92 quotes the label in 93, so both change together in each
// language. Amounts are plain words, not computed: 10 coins per diamond stands in 76 and again in
// 107, so a new rate means editing six texts.
inline constexpr auto SHOP_ROWS = std::to_array<TextRow>({
    {"Loja", "Shop", "Tienda"},  // 0
    {"O de sempre", "The usual", "El de siempre"},
    {"O mineiro de capacete amarelo, sem fantasia", "The miner in the yellow helmet, no costume",
     "El minero de casco amarillo, sin disfraz"},
    {"Seu", "Yours", "Tuyo"},
    {"Em uso", "In use", "En uso"},
    {"Prêmio", "Prize", "Premio"},  // 5
    {"As moedas vêm da Ranqueada e da Campanha e ficam na conta",
     "Coins come from Ranked and the Campaign and stay on your account",
     "Las monedas vienen de la Clasificatoria y la Campaña y quedan en la cuenta"},
    {"Moedas: Ranqueada (10 a 80 por partida) e Campanha (cada fase, chefe e Amostra paga uma "
     "vez)",
     "Coins: Ranked (10 to 80 a match) and the Campaign (each level, boss and Sample pays once)",
     "Monedas: Clasificatoria (10 a 80 por partida) y Campaña (cada fase, jefe y Muestra paga una "
     "vez)"},
    {"Paródias. Nenhuma pessoa citada tem relação com o jogo.",
     "Parodies. No one referenced is affiliated with the game.",
     "Parodias. Ninguna persona citada tiene relación con el juego."},
    {"Prêmio de quem chega a Ouro numa temporada da Ranqueada",
     "Reward for reaching Gold in a Ranked season",
     "Premio para quien llega a Oro en una temporada de la Clasificatoria"},
    {"Esse visual saiu da loja", "That look is no longer in the shop",
     "Ese aspecto salió de la tienda"},  // 10
    {"Você ainda não tem esse visual", "You don't own that look yet", "Aún no tienes ese aspecto"},
    {"De volta ao mineiro de sempre", "Back to the usual miner", "De vuelta al minero de siempre"},
    {"A de sempre", "The usual", "La de siempre"},
    {"A dinamite vermelha, amarrada com corda", "The red dynamite, tied with rope",
     "La dinamita roja, atada con cuerda"},
    {"De volta à dinamite de sempre", "Back to the usual dynamite",
     "De vuelta a la dinamita de siempre"},  // 15
    {"A de sempre", "The usual", "La de siempre"},
    {"O mineiro pula de alegria no fim da rodada",
     "The miner jumps for joy at the end of the round",
     "El minero salta de alegría al final de la ronda"},
    {"De volta à comemoração de sempre", "Back to the usual celebration",
     "De vuelta a la celebración de siempre"},
    {"Sem moldura", "No frame", "Sin marco"},
    {"O cartão do jogador com a borda de sempre", "The player card with the usual border",
     "La tarjeta del jugador con el borde de siempre"},  // 20
    {"Cartão sem moldura", "Card without a frame", "Tarjeta sin marco"},
    {"Roda de sempre", "The usual wheel", "La rueda de siempre"},
    {"Oi, Boa!, Ops e Bom jogo, que todo mundo tem",
     "Hi, Nice!, Oops and Good game, which everyone has",
     "Hola, ¡Bien!, Uy y Buen juego, que todos tienen"},
    {"De volta às provocações de sempre", "Back to the usual taunts",
     "De vuelta a las provocaciones de siempre"},
    {"A roda tem 4: a que você põe entra no lugar da mais antiga",
     "Your wheel holds 4: the one you add replaces the oldest",
     "La rueda tiene 4: la que pones reemplaza a la más antigua"},  // 25
    {"Provocações", "Taunts", "Provocaciones"},
    {"Visuais", "Looks", "Aspectos"},
    {"Dinamites", "Dynamite", "Dinamitas"},
    {"Comemorações", "Celebrations", "Celebraciones"},
    {"Molduras", "Frames", "Marcos"},  // 30
    {"Lápides", "Tombstones", "Lápidas"},
    {"Sem lápide", "No tombstone", "Sin lápida"},
    {"Quem morre não deixa nada no chão", "Nothing is left on the ground when you fall",
     "Quien muere no deja nada en el suelo"},
    {"Sem lápide na arena", "No tombstone in the arena", "Sin lápida en la arena"},
    {"Fica no chão onde você caiu, só de enfeite: não bloqueia nada",
     "Stays on the ground where you fell, just for show: it blocks nothing",
     "Queda en el suelo donde caíste, solo de adorno: no bloquea nada"},  // 35
    {"Muda só a dinamite comum: a remota, a de broca e a de pólvora continuam iguais",
     "Only changes the regular dynamite: remote, drill and black powder stay the same",
     "Solo cambia la dinamita común: la remota, la de taladro y la de pólvora siguen iguales"},
    {"Sem conexão: a loja abre quando o servidor responder",
     "Offline: the shop opens when the server answers",
     "Sin conexión: la tienda abre cuando el servidor responda"},
    {"Prêmio da faixa Ouro da meta do clã", "Prize of the clan goal's Gold tier",
     "Premio del nivel Oro de la meta del clan"},
    {"Prêmio do Passe de Temporada", "Season Pass reward", "Premio del Pase de Temporada"},
    {"Visuais", "Looks", "Aspectos"},  // 40
    {"Vitrine", "Showcase", "Vitrina"},
    {"Passe", "Pass", "Pase"},
    {"Diamantes", "Diamonds", "Diamantes"},
    {"Itens exclusivos da vitrine: só saem por diamantes, nunca por moedas",
     "Showcase exclusives: diamonds only, never coins",
     "Exclusivos de la vitrina: solo con diamantes, nunca con monedas"},
    {"A vitrine está vazia por enquanto", "The showcase is empty for now",
     "La vitrina está vacía por ahora"},  // 45
    {"Entre na conta para comprar", "Sign in to buy", "Inicia sesión para comprar"},
    {"Moedas e diamantes ficam na conta", "Coins and diamonds stay on your account",
     "Las monedas y los diamantes quedan en la cuenta"},
    {"Carregando o passe…", "Loading the pass…", "Cargando el pase…"},
    {"Esta temporada não tem passe", "This season has no pass", "Esta temporada no tiene pase"},
    {"O passe vem junto com a temporada da Ranqueada. Quando houver um, ele aparece aqui",
     "The pass comes with the Ranked season. When there is one, it shows up here",
     "El pase viene con la temporada de la Clasificatoria. Cuando haya uno, aparece aquí"},  // 50
    {"Não deu para carregar o passe. Tente de novo daqui a pouco",
     "Couldn't load the pass. Try again in a moment",
     "No se pudo cargar el pase. Inténtalo de nuevo en un momento"},
    {"Nível máximo", "Max level", "Nivel máximo"},
    {"Trilha paga ativa", "Paid track on", "Pista de pago activa"},
    {"Só a trilha grátis", "Free track only", "Solo la pista gratis"},
    {"Só a Ranqueada dá XP. Missões não entram no teto do dia",
     "Only Ranked gives XP. Missions don't count toward the daily cap",
     "Solo la Clasificatoria da XP. Las misiones no cuentan para el tope del día"},  // 55
    {"Este passe é de uma versão mais nova do jogo. Atualize para vê-lo",
     "This pass is from a newer version of the game. Update to see it",
     "Este pase es de una versión más nueva del juego. Actualiza para verlo"},
    {"Visual principal do passe: nunca volta à loja",
     "The pass's main look: it never comes back to the shop",
     "El aspecto principal del pase: no vuelve nunca a la tienda"},
    {"Trilha paga", "Paid track", "Pista de pago"},
    {"Libera a trilha paga e entrega agora o que você já alcançou. Enter pergunta; Enter de novo "
     "compra",
     "Unlocks the paid track and delivers what you've already reached. Enter asks; Enter again "
     "buys",
     "Desbloquea la pista de pago y entrega ya lo que alcanzaste. Enter pregunta; Enter otra vez "
     "compra"},
    {"Trilha paga liberada!", "Paid track unlocked!", "¡Pista de pago desbloqueada!"},  // 60
    {"Diária", "Daily", "Diaria"},
    {"Semanal", "Weekly", "Semanal"},
    {"Missão diária: vira à meia-noite (horário de Brasília). Só partidas da Ranqueada contam",
     "Daily mission: resets at midnight (Brasília time). Only Ranked matches count",
     "Misión diaria: cambia a medianoche (hora de Brasilia). Solo cuentan las partidas de la "
     "Clasificatoria"},
    {"Missão semanal: vira na segunda-feira (horário de Brasília). Só partidas da Ranqueada "
     "contam",
     "Weekly mission: resets on Monday (Brasília time). Only Ranked matches count",
     "Misión semanal: cambia el lunes (hora de Brasilia). Solo cuentan las partidas de la "
     "Clasificatoria"},
    {"Feita", "Done", "Hecha"},  // 65
    {"Trilha do passe", "Pass track", "Pista del pase"},
    {"Grátis", "Free", "Gratis"},
    {"Paga", "Paid", "De pago"},
    {"Grátis à esquerda, paga à direita. A recompensa cai na conta sozinha quando o nível sobe",
     "Free on the left, paid on the right. Each reward lands on your account when the level goes "
     "up",
     "Gratis a la izquierda, de pago a la derecha. La recompensa llega sola al subir de nivel"},
    {"A recompensa cai na conta sozinha quando o nível sobe",
     "The reward lands on your account when the level goes up",
     "La recompensa llega sola a la cuenta al subir de nivel"},  // 70
    {"Ver", "Show", "Ver"},
    {"Ocultar", "Hide", "Ocultar"},
    {"Mostra ou esconde os níveis que você já passou",
     "Shows or hides the levels you've already passed",
     "Muestra u oculta los niveles que ya pasaste"},
    {"Você bateu o teto de XP de partidas de hoje", "You hit today's match XP cap",
     "Llegaste al tope de XP de partidas de hoy"},
    {"Trocar por moedas", "Exchange for coins", "Cambiar por monedas"},  // 75
    {"10 moedas por diamante, a partir de 10 diamantes. A troca só vai de diamantes para moedas",
     "10 coins per diamond, from 10 diamonds. The exchange only goes from diamonds to coins",
     "10 monedas por diamante, desde 10 diamantes. El cambio solo va de diamantes a monedas"},
    {"Anúncio com recompensa", "Rewarded ad", "Anuncio con recompensa"},
    {"Ver anúncio", "Watch ad", "Ver anuncio"},
    {"Volte amanhã", "Come back tomorrow", "Vuelve mañana"},
    {"Dobro na 1ª compra", "Double on 1st buy", "Doble en la 1.ª compra"},  // 80
    {"Uma vez só", "Once only", "Una sola vez"},
    {"Sua primeira compra vem com o dobro de diamantes, em qualquer pacote",
     "Your first purchase comes with double diamonds, on any pack",
     "Tu primera compra viene con el doble de diamantes, en cualquier paquete"},
    {"Enter cria o pagamento; Enter de novo abre o link no navegador",
     "Enter creates the payment; Enter again opens the link in the browser",
     "Enter crea el pago; Enter otra vez abre el enlace en el navegador"},
    {"Enter abre a compra da Play Store", "Enter opens the Play Store purchase",
     "Enter abre la compra de la Play Store"},
    {"Modo de teste: sem dinheiro de verdade", "Test mode: no real money",
     "Modo de prueba: sin dinero de verdad"},  // 85
    {"Compra de diamantes indisponível nesta conta",
     "Buying diamonds isn't available on this account",
     "La compra de diamantes no está disponible en esta cuenta"},
    {"Carregando os pacotes…", "Loading the packs…", "Cargando los paquetes…"},
    {"Diamantes compram a vitrine e o Passe, e viram moedas na troca",
     "Diamonds buy the showcase and the Pass, and turn into coins in the exchange",
     "Los diamantes compran la vitrina y el Pase, y se vuelven monedas en el cambio"},
    {"Aguardando pagamento", "Waiting for payment", "Esperando el pago"},
    {"Pague no navegador. Quando o pagamento for confirmado, os diamantes chegam sozinhos",
     "Pay in the browser. When the payment is confirmed, the diamonds arrive on their own",
     "Paga en el navegador. Cuando se confirme el pago, los diamantes llegan solos"},  // 90
    {"Modo de teste: nenhum dinheiro de verdade é cobrado", "Test mode: no real money is charged",
     "Modo de prueba: no se cobra dinero de verdad"},
    {"O navegador não abriu. Toque em \"Abrir o link de novo\" ou copie o link:",
     "The browser didn't open. Tap \"Open the link again\" or copy the link:",
     "El navegador no se abrió. Toca \"Abrir el enlace otra vez\" o copia el enlace:"},
    {"Abrir o link de novo", "Open the link again", "Abrir el enlace otra vez"},
    {"Copiar o link", "Copy the link", "Copiar el enlace"},
    {"Desistir", "Give up", "Desistir"},  // 95
    {"Pagamento cancelado. Se você já pagou, os diamantes chegam na conta mesmo assim",
     "Payment cancelled. If you already paid, the diamonds still reach your account",
     "Pago cancelado. Si ya pagaste, los diamantes llegan a la cuenta igual"},
    {"Link copiado", "Link copied", "Enlace copiado"},
    {"Não deu para copiar o link", "Couldn't copy the link", "No se pudo copiar el enlace"},
    {"Comprar", "Buy", "Comprar"},
    {"Usar", "Use", "Usar"},  // 100
    {"Exclusivo da vitrine", "Showcase exclusive", "Exclusivo de la vitrina"},
    {"diamantes", "diamonds", "diamantes"},
    {"Trocar", "Exchange", "Cambiar"},
    {"Cancelar", "Cancel", "Cancelar"},
    {"Saldo insuficiente", "Not enough balance", "Saldo insuficiente"},  // 105
    {"Você tem", "You have", "Tienes"},
    {"Troque diamantes pelas moedas que faltam: cada diamante vale 10 moedas",
     "Exchange diamonds for the missing coins: each diamond is worth 10 coins",
     "Cambia diamantes por las monedas que faltan: cada diamante vale 10 monedas"},
    {"Compre diamantes para completar a compra", "Buy diamonds to complete the purchase",
     "Compra diamantes para completar la compra"},
    {"Basta para esta compra", "Enough for this purchase", "Alcanza para esta compra"},
    {"Diamantes vêm da trilha do Passe de Temporada: suba de nível jogando a Ranqueada",
     "Diamonds come from the Season Pass track: level up by playing Ranked",
     "Los diamantes vienen de la pista del Pase de Temporada: sube de nivel jugando la "
     "Clasificatoria"},  // 110
    {"Na parte Diamantes dá para trocar diamantes por moedas",
     "In the Diamonds tab you can exchange diamonds for coins",
     "En la parte Diamantes puedes cambiar diamantes por monedas"},
    {"Agora o saldo cobre a compra", "Your balance covers it now",
     "Ahora el saldo alcanza para la compra"},
    {"Entendi", "Got it", "Entendido"},
    {"Dar de presente", "Give as a gift", "Regalar"},
    {"G: dar de presente", "G: give as a gift", "G: regalar"},  // 115
    {"Amigos anteriores", "Previous friends", "Amigos anteriores"},
    {"Mais amigos", "More friends", "Más amigos"},
    {"Escolha o amigo: o item vai direto para a conta dele, e você paga em diamantes",
     "Pick the friend: the item goes straight to their account, and you pay in diamonds",
     "Elige al amigo: el objeto va directo a su cuenta, y tú pagas en diamantes"},
    {"Nenhum amigo pode receber ainda: a amizade precisa ter 7 dias",
     "No friend can receive one yet: the friendship must be 7 days old",
     "Ningún amigo puede recibir aún: la amistad debe tener 7 días"},
    {"Agora não", "Not now", "Ahora no"},  // 120
    {"Todos", "All", "Todos"},
    {"Comum", "Common", "Común"},
    {"Rara", "Rare", "Rara"},
    {"Épica", "Epic", "Épica"},
    {"Lendária", "Legendary", "Legendaria"},  // 125
});

}  // namespace dunavrel_client::texts
