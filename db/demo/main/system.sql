-- @database VANTORIS

-- Demo data: enough to walk every built screen from a fresh start.
-- Demo sign-in: user TESTE / password 1234 (module granted), user SEMMODULO / 1234 (module refused).

INSERT INTO VANTORIS_REGCLI (cRSS, CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) VALUES
 (1, 1, 'TESSIRONDO INDUSTRIA E COMERCIO LTDA', 'SUPERVISOR DO SISTEMA', 1, 1, 1, 'E');

INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, NA_SHA, P_MORVAN, SIT_REG) VALUES
 (1, 'TESTE', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 5, 'S', 'E'),
 (2, 'SEMMODULO', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 1, 'N', 'E');

INSERT INTO VANTORIS_COMPUTADOR (cCUVNT, COMPUTADOR, DESCRICAO_LOCAL, IDtCUVNT, SPK, SIT_REG) VALUES
 (1, 'ESTACAO01', 'BANCADA DA QUALIDADE', 0, 1, 'E');

-- Start-up: the company's system information (with its message banner), reference
-- tables, and the registered version of this module (keep it equal to the project
-- VERSION in CMakeLists.txt, so a fresh start does not send the user to the updater).

INSERT INTO VANTORIS_INFOSISTEMA (cRSS, MS, REDE, SIT_MESGER, MENSAGER, SIT_REG) VALUES
 (1, 'S', 'S', 'S', 'BEM-VINDO AO CONTROLE DE QUALIDADE TESSIRONDO - BOM TRABALHO! ', 'E');

-- Business rules: pre-invoices, expedition protocols, service invoices, contracts and price
-- tables, a customer purchase order with free lines, purchase records and small lookups.

-- Shared services: accepted years, branches to choose from, printers and registered
-- versions of the demo workstation, documentation of the chooser, password, launcher
-- and information screens.

INSERT INTO vantoris_computador_printer (cCUVNT, DEVICE_RELATORIO, DEVICE_ETIQUETA, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES
 (1, 'PDF', 'ZEBRA_ETIQUETA', NULL, 'PDF', 'E');

INSERT INTO vantoris_computador_atversao (cCUVNT, CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) VALUES
 (1, 15, 18, 0, 1, CURDATE(), '08:30:00', 'E');

-- Expedition screen: the address chain of the demo parties and the statuses of the RMX steps.
INSERT IGNORE INTO ZTR_UF (cUF, UF, cPAIS) VALUES (35, 'SP', 1), (33, 'RJ', 1);

INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35), (3509502, 'CAMPINAS', 35), (3304557, 'RIO DE JANEIRO', 33);

INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (280001, 'CENTRO', 3550308), (280002, 'TAQUARAL', 3509502), (280003, 'CENTRO', 3304557);

INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (280001, '01001-000', 280001), (280002, '13076-000', 280002), (280003, '20010-000', 280003);
